// Corrections on the production screen: the label number entry dialog, the second copy, the
// reprint of the workstation's last label, and the reversal of a chosen box and of the last box,
// against the demonstration plant with the labels going to the test's network printer.
#include "production/TelaProducao.h"

#include "db/DbError.h"
#include "devices/PortasDispositivos.h"
#include "labels/GeradorEtiquetas.h"
#include "ui/Lampada.h"
#include "login/TF_VerificaSenha.h"
#include "production/correcoes/TF_ImpressaoEtiquetasDetalhe.h"
#include "support/ImpressoraRede.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSerialPort>
#include <QSettings>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using test::waitUntil;
using Detalhe = production::TF_ImpressaoEtiquetasDetalhe;

// Fixture for the correction actions. It builds on TelaProducaoTest's login, screen, database and
// recorded prompts, and adds a network printer that the screen's labels are sent to.
class CorrecoesTest : public TelaProducaoTest {
protected:
    void TearDown() override
    {
        // Runs before the base teardown, so it still finds the login, the screen it owns and the
        // database connections in place; the base teardown resets and clears all of them.
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    // The screen on line 1 with order 1001 chosen, its labels going to the test's printer.
    Tela& abreTela()
    {
        // Uses abre's defaults: line "Desossa 1", operator OPERADOR1 with password senha1.
        auto& t = abre();
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        // F1 and order 1001's setup, as event handlers run them.
        produz("1001");
        // Cleared so that each test's checks see only the prompts of its correction steps, not
        // those from opening the screen and choosing the order.
        prompts.clear();
        return t;
    }

    // A box recorded at a workstation for an order and item, seconds ago; gives its id.
    double caixa(const std::string& numero, const std::string& estacao = "ESTACAO01", int ordem = 1001, int item = 10001,
                 int segundosAtras = 0, int linha = 1)
    {
        // The id comes from the table's own sequence. The inserted row then cannot collide with
        // ids the screen later draws from it.
        const std::string id = valor("SELECT nextval('zelor_pcp.sq_lote_entrada')");
        // Production date is today, weight 18.35, 14 pieces, validity 30 days ahead. data_etiqueta
        // is now minus segundosAtras, which sets which box is newest: a box 10 seconds back is
        // newer than one 30 seconds back.
        sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"
            " quantidade, tara_total, id_parametro_lote, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, producao,"
            " nome_terminal, usuario_criacao, id_idioma, data_validade, data_etiqueta) VALUES (" +
            id + ", '" + numero + "', date_trunc('day', localtimestamp), 1, 18.35, 14, 0.5, 1, " + std::to_string(ordem) +
            ", " + std::to_string(item) + ", " + std::to_string(linha) + ", 1, '" + estacao +
            "', 'OPERADOR1', 1, localtimestamp + interval '30 days', localtimestamp - interval '" +
            std::to_string(segundosAtras) + " seconds')");
        // nextval comes back as text, for example "57", and is returned as 57.0. Callers cast it
        // to long long to put it back into SQL.
        return std::stod(id);
    }
    std::string campoCaixa(const std::string& numero, const std::string& coluna)
    {
        // Takes any column expression and returns it as text. An expression like "estorno || '/'
        // || id_motivo_estorno" gives "1/2". If no box has that number, the result is an empty
        // string.
        return valor("SELECT " + coluna + " FROM zelor_pcp.lote_entrada WHERE numero_caixa = '" + numero + "'");
    }

    // The password dialog answered with the operator's password, then the next modal step.
    void senha(const QString& usuario = "OPERADOR1", const QString& senhaTexto = "senha1",
               std::function<void(Detalhe&)> depois = {})
    {
        // The handler runs later, when the screen opens the password dialog modally, after senha
        // has returned. That is why usuario, senhaTexto and depois are captured by value.
        test::onNextModal([=, this](QWidget* w) {
            auto* d = qobject_cast<login::TF_VerificaSenha*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->Usuario->setText(usuario);
            d->Senha->setText(senhaTexto);
            // The entry dialog's handler is queued before the confirm click, because that click is
            // what leads to the entry dialog opening modally.
            if (depois) noDialogo(depois);
            d->SpeedButton2->click();
        });
    }
    // Acts on the label number entry dialog once it shows.
    void noDialogo(std::function<void(Detalhe&)> acao)
    {
        // acao is copied into the handler, since the std::function passed in may be gone by the
        // time the dialog shows.
        test::onNextModal([acao](QWidget* w) {
            auto* d = qobject_cast<Detalhe*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            acao(*d);
            // A refused OK leaves the dialog open, as the checks on missing reasons show. Clicking
            // SpeedButton1 closes it so that the modal loop ends.
            if (d->isVisible()) d->SpeedButton1->click();  // whatever the step left open is cancelled
        });
    }
    // The box typed and looked up, the reason typed, OK.
    static std::function<void(Detalhe&)> informa(const QString& numero, const QString& motivo = "1")
    {
        // Edit1Exit runs the lookup of the typed number. The reason goes to Edit3 when
        // origemChamada is "NORMAL", as on the second-copy path whose reason panel is Edit3's.
        // Otherwise it goes to the reversal reason field. Reason 1 is the default.
        return [=](Detalhe& d) {
            d.Edit1->setText(numero);
            d.Edit1Exit();
            (d.origemChamada == "NORMAL" ? d.Edit3 : d.edtMotivoEstorno)->setText(motivo);
            d.SpeedButton2->click();
        };
    }

    // A second copy asks for the password first and then opens the entry dialog. Both handlers are
    // queued before the screen's button opens them.
    void segundaVia(const QString& numero)
    {
        senha("OPERADOR1", "senha1", informa(numero));
        // Run as event handlers run: an exception goes to the error handler that abre installed
        // and lands in erros.
        ui::guarded([&] { tela->B_SegundaViaClick(); });
    }
    // A reversal opens the entry dialog directly, without the password dialog, so only that
    // dialog's handler is queued.
    void estorno(const QString& numero, const QString& motivo = "1")
    {
        noDialogo(informa(numero, motivo));
        ui::guarded([&] { tela->B_EstornoClick(); });
    }
    void estornoUltima()
    {
        // The box was inserted by SQL, so the summary is refreshed first. Per the test comment,
        // the last-label reversal takes the summary's last box.
        tela->atualizaResumo();
        ui::guarded([&] { tela->b_EstornaUltimaEtiquetaClick(); });
    }

    bool esperaExecucao()
    {
        // If no label run was started, there is nothing to wait for and the result is true.
        // Otherwise the wait lasts up to 30 seconds for the run to finish.
        const auto run = tela->estado.v_gera_etiqueta;
        return !run || waitUntil([&] { return run->processoTerminado(); }, 30000);
    }
    // The labels the printer took, one ZPL format each.
    std::vector<std::string> etiquetas()
    {
        const std::string recebido = impressora.recebido.toStdString();
        std::vector<std::string> out;
        // Splits the received bytes at each "^XZ" and drops the terminator. "^XA..A^XZ^XA..B^XZ"
        // gives "^XA..A" and "^XA..B". Bytes after the last "^XZ" are not returned.
        for (std::size_t i = 0, fim; (fim = recebido.find("^XZ", i)) != std::string::npos; i = fim + 3)
            out.push_back(recebido.substr(i, fim - i));
        return out;
    }
    // Only the Label-kind prompts, the message boxes these tests compare against.
    std::vector<std::string> rotulos() { return prompts.texts(Kind::Label); }
    bool contem(const std::vector<std::string>& textos, const std::string& texto)
    {
        // Exact match against whole texts, not a substring search.
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }

    // The test's network printer. recebido accumulates every byte received until a test clears it.
    test::ImpressoraRede impressora;
};

// ---------------------------------------------------------------- the entry dialog

TEST_F(CorrecoesTest, TheDialogOpensForKeyboardInputAndLooksBoxesUp)
{
    abreTela();
    // A box for the dialog to find later.
    caixa("000000777001");
    senha("OPERADOR1", "senha1", [&](Detalhe& d) {
        EXPECT_EQ(d.windowTitle(), "Segunda Via");
        // No serial scanner is configured, so manual input is chosen and the scanner option is
        // disabled.
        EXPECT_TRUE(d.AdrockRadioButton2->isChecked()) << "no serial scanner: manual input";
        EXPECT_FALSE(d.AdrockRadioButton1->isEnabled());
        // OK stays disabled until a lookup finds a box.
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        // Opened as a second copy, the dialog shows the second-copy reason panel and hides the
        // reversal reason panel.
        EXPECT_TRUE(d.pnlMotivoSegundaVia->isVisibleTo(&d));
        EXPECT_FALSE(d.pnlMotivoEstorno->isVisibleTo(&d));

        // An entry of only spaces counts as empty: no lookup and no prompt.
        d.Edit1->setText("  ");
        d.Edit1Exit();
        EXPECT_TRUE(prompts.prompts().empty()) << "an empty entry does nothing";

        // An unknown number is refused with a message, and OK stays disabled.
        d.Edit1->setText("999999999999");
        d.Edit1Exit();
        EXPECT_EQ(rotulos().back(), "Número de Etiqueta inexistente ou já expedida!\nCaso a etiqueta for expedida, utilize a reimpressão.");
        EXPECT_FALSE(d.SpeedButton2->isEnabled());

        d.Edit1->setText("000000777001");
        d.Edit1Exit();
        EXPECT_TRUE(d.SpeedButton2->isEnabled());
        // These values come from caixa's insert: product 1001 shown padded to eight digits, weight
        // 18.35, creator OPERADOR1.
        EXPECT_EQ(d.Label10->text(), "000000777001");
        EXPECT_EQ(d.Label4->text(), "00001001 - Picanha");
        EXPECT_EQ(d.Label16->text(), "18.35");
        EXPECT_EQ(d.Label20->text(), "OPERADOR1");

        // OK asks for the reason: missing, then unknown.
        prompts.clear();
        // OK with an empty reason field.
        d.SpeedButton2->click();
        EXPECT_EQ(rotulos(), std::vector<std::string>{"É necessário informar o motivo!"});
        // Reason 77 is not registered, so the code is rejected and its value is echoed in the
        // message.
        d.Edit3->setText("77");
        d.SpeedButton2->click();
        EXPECT_EQ(rotulos().back(), "O Motivo de Estorno informado(77) não foi encontrado!");
        // After a refusal the dialog stays open; noDialogo then cancels it.
        EXPECT_TRUE(d.isVisible());
    });
    // Opens the password dialog, then the entry dialog; the handlers above run inside this call.
    ui::guarded([&] { tela->B_SegundaViaClick(); });
    // Cancelling started no label run.
    EXPECT_FALSE(tela->estado.v_gera_etiqueta) << "cancelled";
}

// A shipped box is not found; after Cancel, leaving the entry runs no lookup.
TEST_F(CorrecoesTest, ShippedBoxesAreNotFoundAndCancelStopsLookups)
{
    abreTela();
    caixa("000000777002");
    // The box is marked shipped, so the lookup must not find it.
    sql("UPDATE zelor_pcp.lote_entrada SET expedido = 1 WHERE numero_caixa = '000000777002'");
    senha("OPERADOR1", "senha1", [&](Detalhe& d) {
        d.Edit1->setText("000000777002");
        d.Edit1Exit();
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        prompts.clear();
        // Cancel sets cancelou. A later exit from the entry field, as a focus change after Cancel
        // would run, must prompt nothing.
        d.SpeedButton1->click();
        EXPECT_TRUE(d.cancelou);
        d.Edit1Exit();
        EXPECT_TRUE(prompts.prompts().empty());
    });
    ui::guarded([&] { tela->B_SegundaViaClick(); });
    // Nothing reached the printer.
    EXPECT_TRUE(etiquetas().empty());
}

// The entry that was looked up is the box that OK hands over: a changed entry takes OK back.
TEST_F(CorrecoesTest, ChangingTheEntryAfterALookupDisablesOk)
{
    abreTela();
    caixa("000000777011");
    caixa("000000777012");
    noDialogo([&](Detalhe& d) {
        d.Edit1->setText("000000777011");
        d.Edit1Exit();
        ASSERT_TRUE(d.SpeedButton2->isEnabled());
        // caixaEncontrada holds the box that OK would hand over.
        ASSERT_TRUE(d.caixaEncontrada());
        d.edtMotivoEstorno->setText("1");
        // Editing the text alone, without a new lookup, clears the found box and disables OK. OK
        // therefore cannot hand over 777011 while the field shows 777012.
        d.Edit1->setText("000000777012");  // corrected, not looked up again
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        EXPECT_FALSE(d.caixaEncontrada());
        test::pressKey(&d, Qt::Key_F5);
        EXPECT_TRUE(d.isVisible()) << "F5 does nothing while OK is disabled";
    });
    // The dialog is cancelled by noDialogo, so neither box is reversed.
    ui::guarded([&] { tela->B_EstornoClick(); });
    EXPECT_EQ(campoCaixa("000000777011", "estorno"), "0");
    EXPECT_EQ(campoCaixa("000000777012", "estorno"), "0");

    // Looked up again, the corrected box is the one reversed.
    noDialogo([&](Detalhe& d) {
        d.Edit1->setText("000000777011");
        d.Edit1Exit();
        d.Edit1->setText("000000777012");
        // A second lookup replaces the first, so OK hands over 777012.
        d.Edit1Exit();
        d.edtMotivoEstorno->setText("1");
        d.SpeedButton2->click();
    });
    ui::guarded([&] { tela->B_EstornoClick(); });
    EXPECT_EQ(campoCaixa("000000777011", "estorno"), "0");
    EXPECT_EQ(campoCaixa("000000777012", "estorno"), "1");
}

// A label read by the scanner is cut from the barcode by the layout of its length (with the
// factory code when the company prints it) and passes the same checks as a typed one.
TEST_F(CorrecoesTest, AScannedLabelIsDecodedAndCheckedLikeATypedOne)
{
    abreTela();
    caixa("000000777021");
    // A barcode layout keyed by length 16. The number's 9 digits start at position 3, and the
    // factory code's 3 digits start at position 12.
    sql("INSERT INTO zelor_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) VALUES (1, 16, 'Caixa')");
    sql("INSERT INTO zelor_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,"
        " coluna_relacionada, posicao, qtd_digitos) VALUES (1, 1, 'NUMERO_CAIXA', 3, 9), (2, 1, 'CODIGO_FABRICA', 12, 3)");
    noDialogo([&](Detalhe& d) {
        // The trailing CR LF is stripped. "99000000777021XX" holds "000000777" at positions 3 to
        // 11 and "021" at 12 to 14. The field shows them joined as 000000777021.
        d.DataPacketLeitorPacket("99000000777021XX\r\n");
        EXPECT_EQ(d.Edit1->text(), "000000777021");
        EXPECT_TRUE(d.SpeedButton2->isEnabled());
        // Twelve characters match no layout. The reading is ignored, and the earlier find is no
        // longer what OK hands over.
        d.DataPacketLeitorPacket("990000007770");  // no layout of that length: ignored
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        EXPECT_TRUE(rotulos().empty());

        // The order closes: the scanned label is refused as a typed one is.
        sql("UPDATE zelor_pcp.tabela_pcp SET situacao = 'E' WHERE id_tabela_pcp = 1001");
        d.DataPacketLeitorPacket("99000000777021XX");
        EXPECT_EQ(rotulos().back(), "A Ordem de Produção 1001 já foi encerrada.");
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        d.edtMotivoEstorno->setText("1");
        // F5 with OK disabled leaves the box as it was, as the check after the dialog confirms.
        test::pressKey(&d, Qt::Key_F5);
    });
    ui::guarded([&] { tela->B_EstornoClick(); });
    EXPECT_EQ(campoCaixa("000000777021", "estorno"), "0");
}

// With a serial scanner the dialog opens its own port (CR LF ends a reading) and decodes what
// arrives; its setup button stores the port's settings and opens it again.
TEST_F(CorrecoesTest, TheSerialScannerIsReadAndSetUpInTheDialog)
{
    // The scanner's port, COM2, is a pseudo terminal whose other end the test writes to.
    ProcessoFilho leitor;
    // In the devices directory, ttyS1 stands for COM2, as ttyS0 stands for COM1 in the base
    // fixture. The test writes to the "leitor" end.
    leitor.start("socat", {"pty,raw,echo=0,link=" + dispositivos_.filePath("ttyS1"),
                           "pty,raw,echo=0,link=" + dispositivos_.filePath("leitor")});
    sql("UPDATE zelor_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = 'COM2', bits_segundos_leitor = 9600,"
        " bits_dados_leitor = 8, bits_parada_leitor = 1, paridade_leitor = 'Nenhum', controle_fluxo_leitor = 'Nenhum',"
        " string_fim_leitor = '#' WHERE id_parametro_balanca = 1");
    abreTela();
    // socat's start returns before its links exist, so the test waits for the end it will write
    // to.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(dispositivos_.filePath("leitor")); }, 5000)) << "socat";
    caixa("000000777026");
    sql("INSERT INTO zelor_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) VALUES (1, 16, 'Caixa')");
    sql("INSERT INTO zelor_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,"
        " coluna_relacionada, posicao, qtd_digitos) VALUES (1, 1, 'NUMERO_CAIXA', 3, 9), (2, 1, 'CODIGO_FABRICA', 12, 3)");
    noDialogo([&](Detalhe& d) {
        EXPECT_TRUE(d.AdrockRadioButton1->isChecked()) << "the scanner is the way of input";
        ASSERT_TRUE(d.ComLed3->acesa()) << "the scanner's port is open";
        QFile outraPonta(dispositivos_.filePath("leitor"));
        // Unbuffered, so each write reaches the pseudo terminal at once.
        ASSERT_TRUE(outraPonta.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // CR LF ends the reading. The barcode then decodes by the layout inserted above, as a
        // keyboard-typed packet does.
        outraPonta.write("99000000777026XX\r\n");
        EXPECT_TRUE(waitUntil([&] { return d.Edit1->text() == "000000777026"; }, 5000)) << d.Edit1->text().toStdString();
        EXPECT_TRUE(d.SpeedButton2->isEnabled());

        // The setup dialog is modal. Its handler picks 19200 by item data and accepts through the
        // meta-object, as a click on OK would.
        test::onNextModal([](QWidget* w) {
            auto* velocidade = w->findChild<QComboBox*>("velocidade");
            ASSERT_TRUE(velocidade);
            velocidade->setCurrentIndex(velocidade->findData(19200));
            QMetaObject::invokeMethod(w, "accept");
        });
        // Stores the settings and reopens the port. The checks below read both the open port and
        // the stored file.
        d.B_ConfigScannerClick();
        EXPECT_TRUE(d.ComLed3->acesa()) << "open again after the setup";
        EXPECT_EQ(d.ComPortLeitor->porta().baudRate(), 19200);
        // The settings are kept in PORT.INI in the temporary directory, under PORTA/BitsSegundos.
        QSettings ini(QString::fromStdString(devices::DiretorioTemporario()) + "PORT.INI", QSettings::IniFormat);
        EXPECT_EQ(ini.value("PORTA/BitsSegundos").toInt(), 19200);
    });
    ui::guarded([&] { tela->B_EstornoClick(); });
}

// A pre-label id finds the box its automated production made; one whose box link was removed
// tells so, with the production's last error.
TEST_F(CorrecoesTest, APreLabelFindsItsBoxOrTellsWhyNot)
{
    abreTela();
    const double id = caixa("000000777025");
    // Pre-label 5081 is linked to the box. 5082 has no box but has a last error. 5083 has no row
    // at all.
    sql("INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada, mensagem_erro)"
        " VALUES (81, 5081, " + std::to_string(static_cast<long long>(id)) + ", NULL), (82, 5082, NULL, 'Peso fora da faixa')");
    // The pre-label panel is shown only with pre-weighing on.
    tela->estado.vUtilizaPrePesagem = true;
    noDialogo([&](Detalhe& d) {
        ASSERT_TRUE(d.pnlPreEtiqueta->isVisibleTo(&d));
        d.CheckBox3->setChecked(true);
        // The checkbox is checked and its handler is run, so Edit1Exit then looks up the id typed
        // in Edit4.
        d.CheckBox3Click();
        d.Edit4->setText("5082");
        d.Edit1Exit();
        // A row with no box names the production's last error.
        EXPECT_EQ(rotulos().back(), "Pré-etiqueta não possui produção relacionada!\nÚltima ocorrência: Peso fora da faixa");
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        d.Edit4->setText("5083");
        d.Edit1Exit();
        // No row at all gives the other message.
        EXPECT_EQ(rotulos().back(), "Pré-etiqueta não possui produção relacionada.!");
        d.Edit4->setText("5081");
        d.Edit1Exit();
        EXPECT_TRUE(d.SpeedButton2->isEnabled());
        EXPECT_EQ(d.Label33->text(), "5081");
        EXPECT_TRUE(d.pnlIDPreEtiqueta->isVisibleTo(&d));
        ASSERT_TRUE(d.caixaEncontrada());
        // The id typed is 5081, but the box found is the one its production made.
        EXPECT_EQ(d.caixaEncontrada()->numero, "000000777025") << "the box of the pre-label, not the typed id";
    });
    ui::guarded([&] { tela->B_EstornoClick(); });
}

// ---------------------------------------------------------------- second copy and last label

TEST_F(CorrecoesTest, ASecondCopyBeyondTheLimitPrintsOnlyTheFirstTime)
{
    abreTela();
    // A limit of 0 copies. reabreParametros makes the screen read the new value.
    sql("UPDATE zelor_pcp.parametros SET quantidade_segunda_via = 0");
    tela->reabreParametros();
    const double id = caixa("000000777031");
    // Past the limit, the first request warns and still prints; the second request is refused.
    segundaVia("000000777031");
    const std::string aviso = "A quantidade permitida de 2° Via para etiqueta \"000000777031\" foi atingida. Limite: 0";
    EXPECT_EQ(rotulos(), std::vector<std::string>{aviso});
    ASSERT_TRUE(esperaExecucao());
    ASSERT_TRUE(waitUntil([&] { return etiquetas().size() == 1; }, 10000));
    EXPECT_NE(etiquetas()[0].find("000000777031"), std::string::npos);
    // One copy is recorded: the box id, reason 1 typed by informa, and the station.
    EXPECT_EQ(valor("SELECT id_lote_entrada || '/' || id_motivo_segunda_via || '/' || estacao FROM zelor_pcp.segunda_via"),
              std::to_string(static_cast<long long>(id)) + "/1/ESTACAO01");
    // The box's own copy count went up to 1.
    EXPECT_EQ(campoCaixa("000000777031", "segunda_via"), "1");
    EXPECT_TRUE(tela->estado.producao);

    prompts.clear();
    // Reset, so the check below sees only a run that this second request would start.
    tela->estado.v_gera_etiqueta.reset();
    segundaVia("000000777031");
    EXPECT_EQ(rotulos(), std::vector<std::string>{aviso});
    EXPECT_FALSE(tela->estado.v_gera_etiqueta) << "nothing printed the second time";
    // Still only the first copy's row.
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.segunda_via"), "1");
}

TEST_F(CorrecoesTest, ASecondCopyNeedsTheRight)
{
    abreTela();
    caixa("000000777032");
    sql("UPDATE zelor_rh.funcionario SET permite_impressao_2_via = 0 WHERE username = 'OPERADOR1'");
    // No entry-dialog step is queued: the refusal comes before that dialog.
    senha();
    ui::guarded([&] { tela->B_SegundaViaClick(); });
    const auto p = prompts.prompts();
    // The refusal is the only prompt.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].topLabel, "Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!");
    EXPECT_FALSE(tela->estado.v_gera_etiqueta);
}

// The box vanished between the dialog and the copy: the missing box is named as such.
TEST_F(CorrecoesTest, ASecondCopyOfABoxThatIsGoneSaysSo)
{
    abreTela();
    caixa("000000777033");
    senha("OPERADOR1", "senha1", [&](Detalhe& d) {
        d.Edit1->setText("000000777033");
        d.Edit1Exit();
        d.Edit3->setText("1");
        // Deleted after the lookup and before OK, so OK finds the box missing.
        sql("DELETE FROM zelor_pcp.lote_entrada WHERE numero_caixa = '000000777033'");
        d.SpeedButton2->click();
    });
    ui::guarded([&] { tela->B_SegundaViaClick(); });
    EXPECT_EQ(rotulos(), std::vector<std::string>{"Número de Etiqueta inexistente!"});
    EXPECT_TRUE(prompts.texts(Kind::Box).empty()) << prompts.texts(Kind::Box).front();
    EXPECT_FALSE(tela->estado.v_gera_etiqueta);
}

// A reversed box is out of stock: neither a second copy nor the last-label reprint prints it.
TEST_F(CorrecoesTest, NoLabelIsPrintedForAReversedBox)
{
    abreTela();
    caixa("000000777034");
    // Marked reversed before any request.
    sql("UPDATE zelor_pcp.lote_entrada SET estorno = 1 WHERE numero_caixa = '000000777034'");
    const std::string recusa = "A Etiqueta 000000777034 já passou pelo Estorno!";

    segundaVia("000000777034");
    EXPECT_EQ(rotulos(), std::vector<std::string>{recusa});
    EXPECT_FALSE(tela->estado.v_gera_etiqueta);
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.segunda_via"), "0");

    prompts.clear();
    // The last-label reprint asks only for the password and has no entry dialog.
    senha();
    ui::guarded([&] { tela->B_UltimaEtiquetaClick(); });
    EXPECT_EQ(rotulos(), std::vector<std::string>{recusa});
    EXPECT_FALSE(tela->estado.v_gera_etiqueta);
    EXPECT_TRUE(etiquetas().empty());
}

// The last label is this workstation's, of the screen's origin and, with an order chosen, of it.
TEST_F(CorrecoesTest, TheLastLabelIsPerWorkstationOriginAndOrder)
{
    abreTela();
    caixa("000000777041", "ESTACAO01", 1001, 10001, 30);
    caixa("000000777042", "ESTACAO02", 1001, 10001, 20);
    caixa("000000777043", "ESTACAO01", 1002, 10001, 10, 2);
    struct Caso {
        double ordem;
        std::string esperada;
    };
    // With order 1001 chosen, the last label is 777041: 777042 belongs to another station and
    // 777043 to another order. With order 0 it is 777043, this station's newest box.
    for (const Caso& c : {Caso{1001, "000000777041"}, Caso{0, "000000777043"}}) {
        SCOPED_TRACE(c.esperada);
        // Cleared so that etiquetas() counts only this reprint.
        impressora.recebido.clear();
        tela->selecionaOrdem(c.ordem);
        senha();
        ui::guarded([&] { tela->B_UltimaEtiquetaClick(); });
        EXPECT_EQ(tela->estado.numero_caixa.toStdString(), c.esperada);
        ASSERT_TRUE(esperaExecucao());
        ASSERT_TRUE(waitUntil([&] { return etiquetas().size() == 1; }, 10000));
        EXPECT_NE(etiquetas()[0].find(c.esperada), std::string::npos);
        EXPECT_TRUE(tela->estado.ultima_etiqueta);
    }
    // Each reprint is a copy of its box, recorded with the station and no reason.
    EXPECT_EQ(valor("SELECT string_agg(le.numero_caixa || '/' || coalesce(v.id_motivo_segunda_via::text, '-') || '/' || v.estacao || '/'"
                    " || le.segunda_via, ',' ORDER BY v.id_segunda_via) FROM zelor_pcp.segunda_via v"
                    " JOIN zelor_pcp.lote_entrada le ON le.id_lote_entrada = v.id_lote_entrada"),
              "000000777041/-/ESTACAO01/1,000000777043/-/ESTACAO01/1");

    // Nothing at this workstation: the message, and production can start again.
    sql("DELETE FROM zelor_pcp.segunda_via; DELETE FROM zelor_pcp.lote_entrada");
    // Previous prompts are cleared, so only the "no label" message is checked.
    prompts.clear();
    senha();
    ui::guarded([&] { tela->B_UltimaEtiquetaClick(); });
    EXPECT_EQ(rotulos(), std::vector<std::string>{"Etiqueta Inexistente!"});
    // After the refusal the production button is enabled again.
    EXPECT_TRUE(tela->B_Producao->isEnabled());
}

// ---------------------------------------------------------------- reversal

// A box with a shelf slot, an internal label and an automated production.
struct Vinculos {
    // Each link holds the box id it points at, or "-" when it is NULL. mensagem holds the
    // automated production's error text.
    std::string slot, interna, automatica, mensagem;
};

// Reversal tests. The boxes here can carry a shelf slot, an internal label and an automated
// production.
class EstornoTest : public CorrecoesTest {
protected:
    // The links use fixed ids 77, so only one linked box fits in a test. The automated production
    // starts with the message 'antes'.
    double caixaVinculada(const std::string& numero)
    {
        const double id = caixa(numero);
        const std::string b = std::to_string(static_cast<long long>(id));
        sql("INSERT INTO zelor_pcp.prateleira (id_prateleira, numero_prateleira) VALUES (77, 1)");
        sql("INSERT INTO zelor_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (77, 77, 1, " + b + ")");
        sql("INSERT INTO zelor_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra, codigo_produto, id_lote_entrada)"
            " VALUES (77, 'INT-77', 1001, " + b + ")");
        sql("INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada, mensagem_erro)"
            " VALUES (77, 5077, " + b + ", 'antes')");
        return id;
    }
    Vinculos vinculos()
    {
        // coalesce gives "-" for a NULL link, which tells it apart from a missing row, where valor
        // returns an empty string.
        return {valor("SELECT coalesce(id_lote_entrada::text, '-') FROM zelor_pcp.item_prateleira WHERE id_item_prateleira = 77"),
                valor("SELECT coalesce(id_lote_entrada::text, '-') FROM zelor_pcp.etiqueta_interna WHERE id_etiqueta_interna = 77"),
                valor("SELECT coalesce(id_lote_entrada::text, '-') FROM zelor_pcp.producao_automatica WHERE id_producao_automatica = 77"),
                valor("SELECT mensagem_erro FROM zelor_pcp.producao_automatica WHERE id_producao_automatica = 77")};
    }
};

TEST_F(EstornoTest, AReversalReleasesTheBoxAndRecordsItsReason)
{
    abreTela();
    // The screen's pre-weighing flag is off, while the product's flag is set on by the next
    // statement.
    tela->estado.vUtilizaPrePesagem = false;
    sql("UPDATE zelor_ven.produto SET utiliza_pre_pesagem = 1 WHERE sequencial_produto = 1");
    caixaVinculada("000000777051");
    // Reason 2, which the checks below show as "Produto trocado".
    estorno("000000777051", "2");
    EXPECT_TRUE(erros.empty()) << erros.front();
    const auto v = vinculos();
    EXPECT_EQ(v.slot, "-");
    EXPECT_EQ(v.interna, "-");
    EXPECT_EQ(v.automatica, "-");
    // The released automated production is left with the reason in this fixed wording.
    EXPECT_EQ(v.mensagem, "REGISTRO ESTORNADO - < Produto trocado > ");
    EXPECT_EQ(campoCaixa("000000777051", "estorno || '/' || id_motivo_estorno"), "1/2") << "the box keeps its record";
    EXPECT_EQ(rotulos(), std::vector<std::string>{"Estorno de Etiqueta realizado com sucesso!"});
    // The reversal action is closed and production is on again.
    EXPECT_FALSE(tela->estado.Estorno);
    EXPECT_TRUE(tela->estado.producao);

    prompts.clear();
    // A second reversal of the same box is refused.
    estorno("000000777051");
    EXPECT_EQ(rotulos(), std::vector<std::string>{"A Etiqueta 000000777051 já passou pelo Estorno!"});
}

// The server refuses the last step: the box keeps its slot, links and stock, and the operator
// sees the server's error.
TEST_F(EstornoTest, AReversalTheServerRefusesLeavesTheBoxAsItWas)
{
    abreTela();
    sql("UPDATE zelor_ven.produto SET utiliza_pre_pesagem = 1 WHERE sequencial_produto = 1");
    caixaVinculada("000000777052");
    // A trigger refuses any update that sets estorno to 1, standing in for the server refusing the
    // routine's last step.
    sql("CREATE FUNCTION zelor_pcp.recusa_estorno() RETURNS trigger LANGUAGE plpgsql AS $$"
        " BEGIN IF NEW.estorno = 1 THEN RAISE EXCEPTION 'Estorno recusado pelo servidor.'; END IF; RETURN NEW; END $$");
    sql("CREATE TRIGGER recusa_estorno BEFORE UPDATE ON zelor_pcp.lote_entrada FOR EACH ROW EXECUTE FUNCTION zelor_pcp.recusa_estorno()");
    estorno("000000777052");
    // The server's error reached the error dialog exactly once.
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("Estorno recusado pelo servidor."), std::string::npos) << erros[0];
    const auto v = vinculos();
    const std::string id = campoCaixa("000000777052", "id_lote_entrada");
    // Every link still points at the box, and the message is untouched.
    EXPECT_EQ(v.slot, id);
    EXPECT_EQ(v.interna, id);
    EXPECT_EQ(v.automatica, id);
    EXPECT_EQ(v.mensagem, "antes");
    EXPECT_EQ(campoCaixa("000000777052", "estorno"), "0");
    EXPECT_TRUE(rotulos().empty()) << "no success shown";
    EXPECT_FALSE(tela->estado.Estorno);
    // The button is enabled again for the next attempt.
    EXPECT_TRUE(tela->B_Estorno->isEnabled()) << "the screen is restored";
}

TEST_F(EstornoTest, ABoxOfAnotherAreaIsReversedThere)
{
    abreTela();
    sql("INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, operacao, origem,"
        " prioridade, situacao) VALUES (1009, 1, 'Tendal', 3, 'P', 'T', 9, 'A')");
    caixa("000000777053", "ESTACAO01", 1009);
    estorno("000000777053");
    // The refusal names the area by the order's description, and the box stays unreversed.
    EXPECT_EQ(rotulos(), std::vector<std::string>{"A Etiqueta 000000777053 deverá ser estornada pelo Tendal!"});
    EXPECT_EQ(campoCaixa("000000777053", "estorno"), "0");
}

TEST_F(EstornoTest, WithTheApprovalWorkflowTheReversalIsSentForApproval)
{
    abreTela();
    // With the production workflow on, the reversal goes out for approval.
    sql("UPDATE zelor.config_zelor SET utiliza_wf_producao = 1");
    caixa("000000777054");
    estorno("000000777054");
    EXPECT_EQ(rotulos(), std::vector<std::string>{"Estorno encaminhado para aprovação!"});
}

// A box on a finished pallet with other boxes is reversed only after the operator confirms.
TEST_F(EstornoTest, ABoxOnAFinishedPalletAsksFirst)
{
    criaLayoutPallet();
    // Order 1001's item prints a pallet label with layout 90, made by criaLayoutPallet.
    sql("UPDATE zelor_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1, id_layout_etiqueta_pallet = 90 WHERE id_tabela_pcp = 1001");
    abreTela();
    // Pallet 701 is finished ('F') and 702 is in progress ('I').
    sql("INSERT INTO zelor_pcp.pallet (id_pallet, situacao) VALUES (701, 'F'), (702, 'I')");
    for (const char* n : {"000000777061", "000000777062", "000000777063", "000000777064"}) caixa(n);
    sql("UPDATE zelor_pcp.lote_entrada SET id_pallet = 701 WHERE numero_caixa IN ('000000777061', '000000777062')");
    sql("UPDATE zelor_pcp.lote_entrada SET id_pallet = 702 WHERE numero_caixa IN ('000000777063', '000000777064')");
    const std::string pergunta =
        "Atenção! Essa etiqueta pertence ao Pallet 701 já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!";

    // Answering No shows the question once and leaves the box unreversed.
    prompts.answerQuestion(false);
    estorno("000000777061");
    EXPECT_EQ(prompts.texts(Kind::Question), std::vector<std::string>{pergunta});
    EXPECT_EQ(campoCaixa("000000777061", "estorno"), "0");

    prompts.clear();
    // The same question answered Yes reverses the box.
    prompts.answerQuestion(true);
    estorno("000000777061");
    EXPECT_EQ(prompts.texts(Kind::Question), std::vector<std::string>{pergunta});
    EXPECT_EQ(campoCaixa("000000777061", "estorno"), "1");

    // On an open pallet no question.
    prompts.clear();
    // A box on the in-progress pallet is reversed without a question.
    estorno("000000777063");
    EXPECT_TRUE(prompts.texts(Kind::Question).empty());
    EXPECT_EQ(campoCaixa("000000777063", "estorno"), "1");
}

// After Yes the finished pallet's label is printed again.
TEST_F(EstornoTest, AReversalOnAFinishedPalletPrintsThePalletLabelAgain)
{
    criaLayoutPallet();
    sql("UPDATE zelor_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1, id_layout_etiqueta_pallet = 90 WHERE id_tabela_pcp = 1001");
    abreTela();
    sql("INSERT INTO zelor_pcp.pallet (id_pallet, situacao) VALUES (701, 'F')");
    caixa("000000777065");
    caixa("000000777066");
    sql("UPDATE zelor_pcp.lote_entrada SET id_pallet = 701 WHERE numero_caixa IN ('000000777065', '000000777066')");
    prompts.answerQuestion(true);
    estorno("000000777065");
    EXPECT_EQ(campoCaixa("000000777065", "estorno"), "1");
    // The reversal prints nothing else: the label at the printer is the pallet's.
    ASSERT_TRUE(waitUntil([&] { return !etiquetas().empty(); }, 10000)) << "no pallet label reached the printer";
    EXPECT_NE(etiquetas().front().find("Pallet: 701 caixas 1"), std::string::npos) << "the reversed box still counts: " << etiquetas().front();
}

// A committed reversal shows its success and refreshes the screen also when the finished
// pallet's new label cannot be printed; the operator is told of that failure as well.
TEST_F(EstornoTest, AReversalWhosePalletLabelFailsStillSaysItWasDone)
{
    criaLayoutPallet();
    sql("UPDATE zelor_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1, id_layout_etiqueta_pallet = 90 WHERE id_tabela_pcp = 1001");
    abreTela();
    sql("INSERT INTO zelor_pcp.pallet (id_pallet, situacao) VALUES (701, 'F')");
    caixa("000000777067");
    caixa("000000777068");
    sql("UPDATE zelor_pcp.lote_entrada SET id_pallet = 701 WHERE numero_caixa IN ('000000777067', '000000777068')");
    // Refreshed while 777067 is still unreversed, so its summary row exists to be struck out
    // later.
    tela->atualizaResumo();
    // The layout is made inactive only now, so that the pallet label fails at the reversal.
    sql("UPDATE zelor_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 90");
    prompts.answerQuestion(true);
    estorno("000000777067");
    EXPECT_EQ(campoCaixa("000000777067", "estorno"), "1");
    // The printing failure is shown as its own message box, apart from the success message.
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{"O Layout (90) encontra-se inativo! Por favor, verifique! "});
    EXPECT_EQ(rotulos(), std::vector<std::string>{"Estorno de Etiqueta realizado com sucesso!"});
    const auto linha = tela->gradeResumo->findItems("000000777067", Qt::MatchExactly);
    ASSERT_EQ(linha.size(), 1);
    // A struck-out font marks the reversed box in the refreshed summary.
    EXPECT_TRUE(linha.front()->font().strikeOut()) << "the summary was not refreshed";
    EXPECT_FALSE(tela->estado.Estorno);
}

// A box is let go of its shelf slot, internal labels and automated production only by the
// reversal routine: an operator's own session cannot do it with plain statements, and the
// routine refuses an operator without the reversal right.
TEST_F(EstornoTest, OnlyTheReversalRoutineReleasesABoxAndItChecksTheRight)
{
    // Only the database is used here; no screen is opened.
    const double id = caixaVinculada("000000777081");
    const std::string b = std::to_string(static_cast<long long>(id));
    // The operator's own session, with the operator's privileges.
    auto operador = database.operatorSession();
    for (const std::string& comando : {"UPDATE zelor_pcp.etiqueta_interna SET id_lote_entrada = NULL WHERE id_lote_entrada = " + b,
                                       "UPDATE zelor_pcp.item_prateleira SET id_lote_entrada = NULL WHERE id_lote_entrada = " + b,
                                       "UPDATE zelor_pcp.producao_automatica SET id_lote_entrada = NULL WHERE id_lote_entrada = " + b}) {
        SCOPED_TRACE(comando);
        try {
            operador->run(comando);
            ADD_FAILURE() << "the operator's statement was accepted";
        } catch (const db::DbError& e) {
            // SQLSTATE 42501 is PostgreSQL's insufficient_privilege.
            EXPECT_EQ(e.sqlState(), "42501") << e.what();
        }
    }
    // Takes away OPERADOR1's reversal right. The routine below must then refuse as well.
    sql("DELETE FROM zelor_pcp.parametro_usuario_estorno WHERE upper(usuario) = 'OPERADOR1'");
    try {
        // Calls the routine directly, with reason 1 and the text 'x'.
        operador->run("SELECT zelor_pcp.pkg_lote_entrada_estorna_caixa(" + b + ", 1, 'x')");
        ADD_FAILURE() << "reversed without the right";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.sqlState(), "42501") << e.what();
    }
    // After all refusals, every link still points at the box.
    const auto v = vinculos();
    EXPECT_EQ(v.slot, b);
    EXPECT_EQ(v.interna, b);
    EXPECT_EQ(v.automatica, b);
    EXPECT_EQ(campoCaixa("000000777081", "estorno"), "0");
}

// The last box of the summary, within the time limit, with the parameters' reason.
TEST_F(EstornoTest, TheLastLabelIsReversedWithinItsTimeLimit)
{
    abreTela();
    caixa("000000777071");
    // The recorded prompts answer the question so that the box is reversed. The reason comes from
    // the parameters, since the last-label reversal has no entry dialog.
    estornoUltima();
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(prompts.texts(Kind::Question), std::vector<std::string>{"Deseja estornar a última pesagem?"});
    EXPECT_EQ(campoCaixa("000000777071", "estorno || '/' || id_motivo_estorno"), "1/1");
    // Unlike the reversal through the dialog, no success message is shown.
    EXPECT_TRUE(rotulos().empty()) << "no success message";

    // Declining does nothing.
    caixa("000000777072");
    // The next question is answered No.
    prompts.answerQuestion(false);
    estornoUltima();
    EXPECT_EQ(campoCaixa("000000777072", "estorno"), "0");
}

TEST_F(EstornoTest, TheLastLabelReversalRefusesPreLabelAndOldBoxes)
{
    abreTela();
    // With the time limit NULL, the message expected below names 5 seconds.
    sql("UPDATE zelor_pcp.parametros SET limite_tempo_estorno_etiqueta = NULL");
    // Rereads the parameters so that the screen takes the NULL limit.
    tela->reabreParametros();
    const double id = caixa("000000777073");
    // A box made from a pre-label must be reversed with the Estorno button instead.
    sql("INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada) VALUES (78, 5078, " +
        std::to_string(static_cast<long long>(id)) + ")");
    estornoUltima();
    EXPECT_EQ(prompts.texts(Kind::Standard),
              std::vector<std::string>{"Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão \"Estorno\" !"});
    EXPECT_EQ(campoCaixa("000000777073", "estorno"), "0");

    prompts.clear();
    // Cleared so that the next box is the summary's last one.
    sql("DELETE FROM zelor_pcp.producao_automatica; DELETE FROM zelor_pcp.lote_entrada");
    caixa("000000777074", "ESTACAO01", 1001, 10001, 0);
    // Six seconds back, one second past the 5-second limit.
    sql("UPDATE zelor_pcp.lote_entrada SET data_etiqueta = localtimestamp - interval '6 seconds' WHERE numero_caixa = '000000777074'");
    estornoUltima();
    const auto avisos = prompts.texts(Kind::Box);
    ASSERT_EQ(avisos.size(), 1u);
    // rfind from position 0 checks a prefix only, since the message continues past the limit.
    EXPECT_EQ(avisos[0].rfind("ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\nA mesma ultrapassou o limite de 5 segundos", 0), 0u)
        << avisos[0];
    EXPECT_EQ(campoCaixa("000000777074", "estorno"), "0");
    EXPECT_FALSE(tela->estado.Estorno) << "the action is closed";
    // The reversal button is enabled again after the refusal.
    EXPECT_TRUE(tela->B_Estorno->isEnabled());
}

}  // namespace
