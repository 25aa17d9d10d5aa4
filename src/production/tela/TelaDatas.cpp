// The print date of the next box and the production day: the date field with its check boxes,
// the operator's right to change it, and the day the boxes are produced in.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/EAbort.h"
#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSerialPort>

#include <chrono>

namespace zelor::production {

namespace {

const char* const kSqlPermiteAlterarData = R"(SELECT /*PRG# 4902*/ PERMITE_ALTERAR_DATA_IMPRESSA
  FROM ZELOR_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = UPPER(:USERNAME))";

db::DateTime soData(const db::DateTime& d)
{
    return std::chrono::floor<std::chrono::days>(d);
}

QDate paraQDate(const db::DateTime& d)
{
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(d)};
    return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())));
}

db::DateTime deQDate(const QDate& d)
{
    return db::makeDateTime(d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("tela/TelaDatas", {
    {"kSqlPermiteAlterarData", kSqlPermiteAlterarData}});

// A time of day as HH24:MI ("6:00" is "06:00"), so that times sort as texts in the order of the
// day; a text that is no such time is kept as it is.
QString horaMinuto(const QString& hora)
{
    static const QRegularExpression formato(QStringLiteral("^([0-9]{1,2}):([0-9]{2})(:[0-9]{2})?$"));
    const QString texto = hora.trimmed();
    const auto m = formato.match(texto);
    if (!m.hasMatch()) return texto;
    return m.captured(1).rightJustified(2, QChar('0')) + ':' + m.captured(2);
}

}  // namespace

db::DateTime diaProducao(const db::DateTime& dataServidor, const QString& horaTransacao, const QString& horaInicioDia)
{
    const db::DateTime dia = soData(dataServidor);
    const QString inicio = horaMinuto(horaInicioDia);
    if (!inicio.isEmpty() && horaMinuto(horaTransacao) < inicio) return dia - std::chrono::days(1);
    return dia;
}

db::DateTime TF_ImpressaoEtiquetas::dataImpressao() const
{
    return deQDate(AdrockDateTimeEdit1->date());
}

void TF_ImpressaoEtiquetas::setDataImpressao(const db::DateTime& data)
{
    AdrockDateTimeEdit1->setDate(paraQDate(data));
    estado.dataImpressaoDaTela = dataImpressao();
}

void TF_ImpressaoEtiquetas::AdrockDateTimeEdit1Change()
{
    estado.pesagemAtiva = false;
    if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::Input);
}

void TF_ImpressaoEtiquetas::AdrockDateTimeEdit1Exit()
{
    if (semArquivoBalanca()) {
        estado.pesagemAtiva = true;
        if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::Input);
    }
    const db::DateTime servidor = U_ZELOR::DataServidor();
    if (soData(dataImpressao()) > soData(servidor)) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error, zelor::tr(" Data Não Pode Ser Maior Que A Atual !"),
                                     OperatorPrompts::BoxButtons::Ok);
        setDataImpressao(servidor);
        throw EAbort();
    }
}

void TF_ImpressaoEtiquetas::lblDataImpressaoClick()
{
    if (Checkbox_Data->isEnabled() && !Checkbox_Data->isHidden()) Checkbox_Data->toggle();
}

void TF_ImpressaoEtiquetas::lblFixarClick()
{
    if (cbDataFixa->isEnabled() && !cbDataFixa->isHidden()) cbDataFixa->toggle();
}

void TF_ImpressaoEtiquetas::AtualizaControleDataImpressao()
{
    auto& e = estado;
    gbRastreabilidadePc->setVisible(e.utilizaControlePC);
    if (temDetalhes())
        AtualizaRastreabilidadePecas(ui::toQString(detalhe("CODIGO_PRODUTO")),
                                     detalhe("ID_ITEM_TABELA_PCP").toDouble().value_or(0));

    db::Query funcionario;
    funcionario.setSql(kSqlPermiteAlterarData);
    funcionario.setText("USERNAME", U_ZELOR::UsuarioBanco());
    funcionario.open();
    e.permite_alterar_data_impressa =
        !funcionario.isEmpty() && funcionario.field("PERMITE_ALTERAR_DATA_IMPRESSA").toInteger() == 1;

    if (origemLinha() != "T" && linha("PERMITE_ALT_DT_IMPRES_SD_PRD").toInteger() == 0) {
        Checkbox_Data->setEnabled(false);
    } else {
        Checkbox_Data->setEnabled(!e.data_etiqueta_informada_op && e.permite_alterar_data_impressa &&
                                  !e.DataProducaoDataAbate && !e.leituraEtiquetaPorcionado);
    }
    Checkbox_Data->setChecked(Checkbox_Data->isEnabled());

    if (e.leituraEtiquetaPorcionado) {
        setDataImpressao(e.etiquetaPorcionado.dataProducao);
        AdrockDateTimeEdit1->setEnabled(false);
        cbDataFixa->setChecked(true);
    } else if (e.DataProducaoDataAbate) {
        const db::Variant abate = temDetalhes() ? detalhe("DATA_ABATE") : db::Variant();
        setDataImpressao(abate.isNull() ? U_ZELOR::DataServidor() : *abate.toDateTime());
    }
}

void TF_ImpressaoEtiquetas::DefineDataProducao()
{
    auto& e = estado;
    // 1. The date controls (the caption's place follows the layout).
    if (origemLinha() != "T" && linha("PERMITE_ALT_DT_IMPRES_SD_PRD").toInteger() == 0) {
        Checkbox_Data->setChecked(false);
        Checkbox_Data->setEnabled(false);
        Checkbox_Data->setVisible(false);
        cbDataFixa->setChecked(false);
        cbDataFixa->setEnabled(false);
        cbDataFixa->setVisible(false);
        lblFixar->setVisible(false);
    } else {
        if (Checkbox_Data->isEnabled()) cbDataFixa->setEnabled(true);
        Checkbox_Data->setVisible(true);
        cbDataFixa->setVisible(true);
        lblFixar->setVisible(true);
    }

    // 2. Company parameters again (their time of reading is the transaction time).
    reabreParametros();

    // 3. The production day.
    e.data_producao = db::Variant(diaProducao(U_ZELOR::DataServidor(), ui::toQString(Q_Parametros.field("HORA_TRANSACAO")),
                                              ui::toQString(Q_Parametros.field("HORA_INICIO_DIA"))));

    // 4. The order item's production date wins.
    const bool tendal = origemLinha() == "T";
    if (!tendal && temDetalhes() && !detalhe("DATA_PRODUCAO").isNull())
        e.data_producao = db::Variant(soData(*detalhe("DATA_PRODUCAO").toDateTime()));

    // 5. The print date, unless the operator fixed it.
    if (!cbDataFixa->isChecked()) {
        db::Variant data = e.data_producao;
        if (!tendal && temDetalhes()) {
            for (const db::Variant& candidata :
                 {detalhe("DATA_ETIQUETA"), detalhe("DATA_PRODUCAO"),
                  e.DataProducaoDataAbate ? detalhe("DATA_ABATE") : db::Variant()}) {
                if (!candidata.isNull()) {
                    data = candidata;
                    break;
                }
            }
        }
        setDataImpressao(*data.toDateTime());
    }

    // 6. The print date of the next box.
    e.p_data = dataImpressao();
}

// A box gets the dates of the production day it is confirmed in, whatever day its product was set
// up in (the day-start hour may have passed since, a hanging-carcass setup sets no day at all).
// A print date the operator typed or fixed is theirs and stays.
void TF_ImpressaoEtiquetas::atualizaDiaProducao()
{
    const bool doOperador = cbDataFixa->isChecked() || dataImpressao() != estado.dataImpressaoDaTela;
    const db::DateTime digitada = dataImpressao();
    DefineDataProducao();
    if (doOperador && dataImpressao() != digitada) {
        AdrockDateTimeEdit1->setDate(paraQDate(digitada));
        estado.p_data = digitada;
    }
}

}  // namespace zelor::production
