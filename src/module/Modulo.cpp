/*
 * Holds the module's process-wide state and runs its three exports over it. Every export first
 * calls BlocoCarga, which creates the data module once. DBSync then makes sure a QApplication
 * exists, creates the shared dialogs and prompts, routes errors to F_Erro, and binds Data_Base to
 * the host's session handle. ExFImpressaoEtiquetasLogin opens the station login, either modeless
 * or modal behind a clock check. LibExit undoes all of this, each global before the object it
 * points to.
 */
#include "module/Modulo.h"

#include "core/FormatSettings.h"
#include "db/ConnectionRegistry.h"
#include "db/U_ZELOR.h"
#include "dialogs/TF_ImpressaoEtiquetasMensagem.h"
#include "dialogs/TF_PesquisaGlobal5.h"
#include "labels/GeradorEtiquetas.h"
#include "login/TF_ImpressaoEtiquetasLogin.h"
#include "module/TDataModule_Library.h"
#include "module/TF_Erro.h"
#include "ui/Guarded.h"
#include "ui/QtOperatorPrompts.h"
#include "ui/SoundPlayer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <memory>

namespace zelor::module {

namespace {

// The state lives here rather than in namespace-scope globals so that LibExit can release each
// part explicitly and in order.
struct EstadoModulo {
    std::unique_ptr<TDataModule_Library> dataModule;
    std::unique_ptr<ui::QtOperatorPrompts> prompts;
    QApplication* aplicacaoPropria = nullptr;  // created by the module when the host had none
    // When this is empty, the modal open reads QDateTime::currentDateTime.
    std::function<QDateTime()> relogio;
};

EstadoModulo& estado()
{
    // A function-local static, built on first use, so it never depends on the order in which other
    // globals are initialised.
    static EstadoModulo e;
    return e;
}

}  // namespace

void BlocoCarga()
{
    auto& e = estado();
    // Repeated calls do nothing. After LibExit has reset dataModule, the next export builds it
    // again.
    if (!e.dataModule) {
        formatoModulo().shortDateFormat = "dd/mm/yyyy";
        e.dataModule = std::make_unique<TDataModule_Library>();
    }
}

namespace {

void garanteAplicacao()
{
    if (QApplication::instance()) return;
    // These are static because QApplication keeps references to argc and argv for its whole
    // lifetime.
    static int argc = 1;
    static char nome[] = "zelor_etiquetas";
    static char* argv[] = {nome, nullptr};
    estado().aplicacaoPropria = new QApplication(argc, argv);
}

void criaObjetosGraficos()
{
    dialogs::criaPesquisaGlobal5();
    criaErro();
    auto& e = estado();
    // The prompts object is created and registered only once, however many times DBSync runs.
    if (!e.prompts) {
        e.prompts = std::make_unique<ui::QtOperatorPrompts>();
        setOperatorPrompts(e.prompts.get());
    }
}

QPointer<login::TF_ImpressaoEtiquetasLogin>& loginGlobal()
{
    // A QPointer becomes null when the form it tracks is destroyed, for instance by
    // WA_DeleteOnClose. LibExit can then delete only a form that still exists.
    static QPointer<login::TF_ImpressaoEtiquetasLogin> form;
    return form;
}

}  // namespace

TDataModule_Library* DataModule_Library()
{
    return estado().dataModule.get();
}

void DBSync(pg_conn* handle)
{
    BlocoCarga();
    garanteAplicacao();
    criaObjetosGraficos();
    // Sends each error reported through ui to the shared error dialog, if it has been created.
    ui::setErrorHandler([](const std::exception& error) {
        if (TF_Erro* dialog = F_Erro()) dialog->Translate(error);
    });
    TDatabase& database = DataModule_Library()->Database1;
    database.close();
    // The first binding uses the built-in parameters only so that BuscaParametrosSessao can run on
    // the host's session. The handle is then rebound after setParamsText, because bindHandle
    // captures DEFAULT COMPANY from the parameters at bind time.
    database.bindHandle(handle);
    const std::string parametros = U_ZELOR::BuscaParametrosSessao();
    database.close();
    database.setParamsText(parametros);
    database.bindHandle(handle);
    DataModule_Library()->siLangDispatcher_Main.setActiveLanguage(languageFromParameter(database.param("LANGUAGE")));
}

bool relogiosCompativeis(const db::DateTime& servidor, const QDateTime& local)
{
    using namespace std::chrono;
    const QDate d = local.date();
    const QTime t = local.time();
    const db::DateTime localTime =
        db::makeDateTime(d.year(), unsigned(d.month()), unsigned(d.day()), t.hour(), t.minute(), t.second(), t.msec() * 1000);
    const auto limite = hours(3);  // 0.125 day
    // The comparisons are strict, so a gap of exactly 3 hours still passes. With the server at
    // 12:00, a local time of 15:00 passes and 15:01 fails.
    return !(servidor - limite > localTime) && !(servidor + limite < localTime);
}

void setRelogioLocal(std::function<QDateTime()> relogio)
{
    estado().relogio = std::move(relogio);
}

void ExFImpressaoEtiquetasLogin(bool modal)
{
    BlocoCarga();
    garanteAplicacao();
    ui::guarded([modal] {
        // A modeless form deletes itself on close and skips the clock check.
        if (!modal) {
            auto* form = new login::TF_ImpressaoEtiquetasLogin;
            form->setAttribute(Qt::WA_DeleteOnClose);
            loginGlobal() = form;
            form->show();
            return;
        }
        // The modal form is owned here and destroyed when the lambda returns, whether it was shown
        // or the clock check stopped it.
        std::unique_ptr<login::TF_ImpressaoEtiquetasLogin> form(new login::TF_ImpressaoEtiquetasLogin);
        loginGlobal() = form.get();
        const QDateTime local = estado().relogio ? estado().relogio() : QDateTime::currentDateTime();
        if (!relogiosCompativeis(U_ZELOR::DataServidor(), local)) {
            QMessageBox::warning(nullptr, QApplication::applicationDisplayName(),
                                 QApplication::translate("zelor::module::Modulo",
                                                         "Data/hora do servidor é muito diferente do computador local."),
                                 QMessageBox::Ok);
            return;
        }
        form->exec();
    });
}

int LibExit()
{
    auto& e = estado();
    // Label runs use the database, the prompts and the screen: the run in hand finishes its label
    // and stops, and the module waits for every run before it releases any of that.
    labels::TerminaExecucoes();
    // Each global is cleared before its object goes, so a second call finds nothing.
    dialogs::liberaPesquisaGlobal5();
    liberaErro();
    dialogs::liberaImpressaoEtiquetasMensagem();
    // Deleting a form that is open closes it; if none is tracked, nothing is deleted.
    if (auto* form = loginGlobal().data()) delete form;
    e.dataModule.reset();
    ui::setErrorHandler(nullptr);
    if (e.prompts) {
        // The prompts are unregistered before they are destroyed, so no caller is left holding a
        // dangling pointer.
        setOperatorPrompts(nullptr);
        e.prompts.reset();
    }
    ui::releaseSounds();
    // Only an application that the module created itself is deleted; a QApplication owned by the
    // host is left alone.
    if (e.aplicacaoPropria) {
        delete e.aplicacaoPropria;
        e.aplicacaoPropria = nullptr;
    }
    return 0;
}

}  // namespace zelor::module
