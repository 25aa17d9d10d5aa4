#pragma once

// The host's demonstration run (--demonstracao).

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace zelor::host {

// The demonstration run: the login, then the production screen with a product, each saved as a
// picture; every step waits for its window and gives up after a while instead of hanging.
class Demonstracao : public QObject {
public:
    Demonstracao(QString pasta, QString sufixo, QString produto, int caixas = 0)
        : pasta_(std::move(pasta)), sufixo_(std::move(sufixo)), produto_(std::move(produto)), caixas_(caixas)
    {
        QDir().mkpath(pasta_);
        relogio_.start();
        connect(&timer_, &QTimer::timeout, this, [this] { passo(); });
        timer_.start(250);
    }
    bool concluida() const { return etapa_ == Etapa::Fim; }

private:
    enum class Etapa { Login, Senha, Tela, Produto, Turno, Captura, Fim };

    static QWidget* janela(const char* nome)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nome && w->isVisible()) return w;
        return nullptr;
    }
    void grava(QWidget* w, const QString& nome)
    {
        const QString arquivo = QDir(pasta_).filePath(nome + "-" + sufixo_ + ".png");
        w->grab().save(arquivo);
        std::printf("zelor-host: \"%s\" gravada em %s\n", w->windowTitle().toUtf8().constData(), arquivo.toUtf8().constData());
    }
    void iniciaTurno()
    {
        QWidget* tela = janela("F_ImpressaoEtiquetas");
        // The operator lets the scale confirm the boxes ("&Pesagem Automática").
        auto* automatica = tela ? tela->findChild<QAbstractButton*>("CheckBox2") : nullptr;
        if (automatica && automatica->isEnabled() && !automatica->isChecked()) automatica->click();
        auto* confirma = tela ? tela->findChild<QAbstractButton*>("BitBtn3") : nullptr;
        if (confirma) {
            connect(confirma, &QAbstractButton::clicked, this, [this, automatica] {
                if (confirmadas_ >= caixas_) return;
                ++confirmadas_;
                relogio_.restart();
                // The shift is complete: the operator stops the automatic weighing, so that the
                // boxes still laid on the scale wait for a confirmation.
                if (confirmadas_ == caixas_ && automatica && automatica->isChecked()) automatica->click();
            });
        }
        avanca(Etapa::Turno);
    }
    static bool pesoNaTela()
    {
        QWidget* tela = janela("F_ImpressaoEtiquetas");
        auto* liquido = tela ? tela->findChild<QLabel*>("lblPesoLiq") : nullptr;
        return liquido && liquido->text().toDouble() > 0;
    }
    static void tecla(QWidget* w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : QString());
        QApplication::sendEvent(w, &press);
    }
    void avanca(Etapa e)
    {
        etapa_ = e;
        relogio_.restart();
    }
    void passo()
    {
        if (relogio_.elapsed() > 30000) {
            qWarning("a demonstração não avançou; a estação é fechada");
            for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            etapa_ = Etapa::Fim;
            timer_.stop();
            return;
        }
        switch (etapa_) {
        case Etapa::Login:
            if (QWidget* login = janela("F_ImpressaoEtiquetasLogin"); login && relogio_.elapsed() > 1000) {
                grava(login, "login");
                avanca(Etapa::Senha);
            }
            break;
        case Etapa::Senha:
            if (QWidget* login = janela("F_ImpressaoEtiquetasLogin")) {
                auto* senha = login->findChild<QLineEdit*>("Edit2");
                auto* ok = login->findChild<QAbstractButton*>("SpeedButton2");
                if (!senha || !ok) break;
                senha->setText(QString::fromLocal8Bit(qgetenv("PGPASSWORD")).toLower());
                avanca(Etapa::Tela);
                // The click opens the production screen modally: it runs after this step returns,
                // so that the timer goes on inside the screen's loop.
                QTimer::singleShot(0, ok, &QAbstractButton::click);
            }
            break;
        case Etapa::Tela:
            if (QWidget* tela = janela("F_ImpressaoEtiquetas"); tela && relogio_.elapsed() > 1000) {
                QApplication::setActiveWindow(tela);
                // F1, then the product typed and Enter (the field is left for the pieces and the
                // product is set up); later, as messages may open modally.
                QTimer::singleShot(0, tela, [tela, produto = produto_] {
                    if (auto* f1 = tela->findChild<QAbstractButton*>("B_Producao")) f1->click();
                    auto* campo = tela->findChild<QLineEdit*>("Edit2");
                    if (!campo || !campo->isEnabled() || produto.isEmpty()) return;
                    campo->setFocus();
                    campo->setText(produto);
                    tecla(campo, Qt::Key_Return);
                });
                avanca(Etapa::Produto);
            }
            break;
        case Etapa::Produto:
            // The picture waits for the scale's weight on the screen (at most 10 s).
            if (relogio_.elapsed() > 10000 || (relogio_.elapsed() > 1500 && pesoNaTela())) {
                if (caixas_ > 0) iniciaTurno();
                else avanca(Etapa::Captura);
            }
            break;
        case Etapa::Turno:
            // The scale confirms the boxes by itself; the shift ends some seconds after the last
            // one, when its label has gone out. No box for 28 s ends it as well.
            if (confirmadas_ >= caixas_ && relogio_.elapsed() > 4000) {
                std::printf("zelor-host: %d caixas confirmadas pela balança\n", confirmadas_);
                avanca(Etapa::Captura);
            } else if (relogio_.elapsed() > 28000) {
                std::fprintf(stderr, "zelor-host: a balança confirmou %d de %d caixas\n", confirmadas_, caixas_);
                avanca(Etapa::Captura);
            }
            break;
        case Etapa::Captura:
            if (QWidget* tela = janela("F_ImpressaoEtiquetas")) {
                grava(tela, "producao");
                QTimer::singleShot(0, tela, &QWidget::close);
            }
            etapa_ = Etapa::Fim;
            timer_.stop();
            break;
        case Etapa::Fim:
            break;
        }
    }

    QString pasta_, sufixo_, produto_;
    int caixas_ = 0;
    int confirmadas_ = 0;
    QTimer timer_;
    QElapsedTimer relogio_;
    Etapa etapa_ = Etapa::Login;
};

}  // namespace zelor::host
