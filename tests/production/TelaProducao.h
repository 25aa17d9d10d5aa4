#pragma once

// The production screen as the login opens it, on a fresh copy of the demonstration plant, with
// the operator's prompts recorded instead of shown.

#include "core/FormatSettings.h"
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "login/TF_ImpressaoEtiquetasLogin.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "support/ModalDriver.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/TestDatabase.h"
#include "ui/Guarded.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zelor::test {

class TelaProducaoTest : public ::testing::Test {
protected:
    using Tela = production::TF_ImpressaoEtiquetas;
    using Kind = RecordingOperatorPrompts::Kind;

    void TearDown() override
    {
        ui::setErrorHandler(nullptr);
        login.reset();
        db::connections().clear();
        qunsetenv("ZELOR_DISPOSITIVOS");
    }

    // Opens the login as the operator on the line and then the screen, as a correct password does.
    Tela& abre(const QString& linha = "Desossa 1", const std::string& usuario = "OPERADOR1",
               const std::string& senha = "senha1")
    {
        qputenv("ClientName", "ESTACAO01");
        portaSerialSilenciosa();
        ui::setErrorHandler([this](const std::exception& e) { erros.push_back(e.what()); });
        db::connections().add(db::kDataBase, database.operatorSession(usuario, senha));
        login = std::make_unique<login::TF_ImpressaoEtiquetasLogin>();
        login->show();
        escolheLinha(linha);
        login->Q_DireitosUsuarioEstorno.setInteger("codigo_empresa", login->codigoEmpresaLinha());
        login->Q_DireitosUsuarioEstorno.open();
        tela = new Tela(*login);
        login->F_ImpressaoEtiquetas = tela;
        tela->show();
        QApplication::setActiveWindow(tela);
        return *tela;
    }

    void escolheLinha(const QString& linha)
    {
        const int i = login->DBLookupComboBox2->findText(linha);
        ASSERT_GE(i, 0) << linha.toStdString();
        login->DBLookupComboBox2->setCurrentIndex(i);
        login->v_origem = QString::fromStdString(login->linha("TIPO_PROCESSO").toString());
    }

    // The workstation's serial scale port (COM1) is a pseudo terminal of the test's own, where no
    // scale speaks: production opens it as it opens a real one, and the machine's ports stay out.
    void portaSerialSilenciosa()
    {
        qputenv("ZELOR_DISPOSITIVOS", dispositivos_.path().toUtf8());
        if (portaSerial_.state() != QProcess::NotRunning) return;
        portaSerial_.start("socat", {"pty,raw,echo=0,link=" + dispositivos_.filePath("ttyS0"),
                                     "pty,raw,echo=0,link=" + dispositivos_.filePath("balanca")});
        ASSERT_TRUE(waitUntil([&] {
            return QFile::exists(dispositivos_.filePath("ttyS0")) && QFile::exists(dispositivos_.filePath("balanca"));
        }, 5000)) << "socat";
    }

    // Runs SQL as the superuser (fixtures the operator may not write).
    void sql(const std::string& comandos) { database.superuser()->run(comandos); }

    // An operator of line 1 whose name holds "_" (OPER_DOR1, password senha9): a name that a LIKE
    // would take for a pattern.
    void criaOperadorComSublinhado()
    {
        sql("DO $$ BEGIN"
            "  IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'OPER_DOR1') THEN"
            "    ALTER ROLE \"OPER_DOR1\" LOGIN PASSWORD 'senha9';"
            "  ELSE CREATE ROLE \"OPER_DOR1\" LOGIN PASSWORD 'senha9'; END IF;"
            "  GRANT zelor_user TO \"OPER_DOR1\";"
            " END $$;"
            "INSERT INTO zelor_rh.funcionario (username, nome, imprimir_etiqueta_desossa) VALUES ('OPER_DOR1', 'Teste', 1);"
            "INSERT INTO zelor.empresas_permitidas (usuario, codigo_empresa) VALUES ('OPER_DOR1', 1);"
            "INSERT INTO zelor_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES ('OPER_DOR1', 1)");
    }

    // A pallet layout (id 90) printing the pallet's number and its box count.
    void criaLayoutPallet()
    {
        sql("INSERT INTO zelor_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, tipo, ativo, novo_layout, id_idioma,"
            " sql, layout_etiqueta) VALUES (90, 1, 'Pallet', 'P', 1, 1, 1,"
            " 'SELECT p.id_pallet AS \"ID_PALLET\", count(le.id_lote_entrada) AS \"CAIXAS\" FROM zelor_pcp.pallet p"
            " LEFT JOIN zelor_pcp.lote_entrada le ON le.id_pallet = p.id_pallet WHERE p.id_pallet = :ID_PALLET"
            " GROUP BY p.id_pallet', '^XA^FO30,30^A0N,40,40^FDPallet: <<ID_PALLET>> caixas <<CAIXAS>>^FS^XZ')");
    }

    std::string valor(const std::string& consulta)
    {
        db::Query q(database.superuser());
        q.setSql(consulta);
        q.open();
        return q.isEmpty() ? std::string() : q.result().value(0, 0).toString();
    }

    // Types text into a widget, key by key, as a keyboard (or a keyboard-type scanner) does.
    static void digita(QWidget* campo, const QString& texto)
    {
        for (QChar c : texto) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &press);
        }
    }
    static void enter(QWidget* campo)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(campo, &press);
    }

    // F1, then the product typed into the field and its setup (as event handlers run: a
    // refusal that stops silently ends here).
    void produz(const QString& produto)
    {
        ui::guarded([&] { tela->B_ProducaoClick(); });
        tela->Edit2->setText(produto);
        ui::guarded([&] { tela->Edit2Exit(); });
    }

    // A box of order 1001 made today at this station on line 1: the order is active for a stop.
    void caixaDeHoje()
    {
        sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_tabela_pcp,"
            " id_linha_producao, nome_terminal, data_producao, producao)"
            " VALUES (900001, '000000900001', 1, 1001, 1, 'ESTACAO01', date_trunc('day', localtimestamp), 1)");
    }
    // Production stops on, with the order active.
    void paradasComOrdemAtiva()
    {
        sql("UPDATE zelor_pcp.parametros SET utiliza_controle_paradas = 1");
        caixaDeHoje();
    }

    // A stable box of that net weight on the scale, as a reader shows it, ready to confirm.
    void caixaNaBalanca(double liquido)
    {
        tela->lblPesoBruto->setText(QString::fromStdString(FormatFloat("###0.000", liquido + tela->estado.p_tara)));
        tela->lblPesoLiq->setText(QString::fromStdString(FormatFloat("###0.000", liquido)));
        tela->estado.Peso_Gravar = liquido;
        tela->BitBtn3->setEnabled(true);
    }
    // A stable box on the scale and the operator's click on the confirm button.
    void confirmaCaixa(double liquido, int pecas = 5)
    {
        tela->AdrockSpinEdit1->setValue(pecas);
        caixaNaBalanca(liquido);
        QTest::mouseClick(tela->BitBtn3, Qt::LeftButton);
    }

    QTemporaryDir dispositivos_;
    struct ProcessoFilho : QProcess {
        ~ProcessoFilho() override
        {
            if (state() != NotRunning) {
                terminate();
                waitForFinished(3000);
            }
        }
    } portaSerial_;
    TestDatabase database;
    RecordingOperatorPrompts prompts;
    std::unique_ptr<login::TF_ImpressaoEtiquetasLogin> login;
    Tela* tela = nullptr;  // owned by the login
    std::vector<std::string> erros;  // what reached the error dialog
};

}  // namespace zelor::test
