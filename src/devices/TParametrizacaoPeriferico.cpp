/*
 * Loads a station's peripheral settings from the database into a TParametrizacaoPeriferico and
 * normalizes the texts they hold. BuscaParametrizacaoPeriferico builds one query over the station
 * row, its scale items and the item's scale model, then binds station, company and item. It copies
 * each column through Linha, which turns nulls into zero values. Port names pass through
 * nomePortaConfigurada, and parity and flow-control words through paridadeDoTexto and
 * controleFluxoDoTexto. All three compare in upper case via maiusculas.
 */
#include "devices/TParametrizacaoPeriferico.h"

#include "db/Query.h"

#include <cmath>
#include <regex>

namespace zelor::devices {

namespace {

// Upper case of ASCII letters and of the Portuguese accented letters (UTF-8), enough for the
// settings' fixed words.
std::string maiusculas(std::string_view s)
{
    // ASCII letters lose 32. In UTF-8, a 0xC3 lead byte followed by 0xA0 to 0xBE is a lower-case
    // Latin-1 letter whose capital second byte is 0x20 lower, except 0xB7, which is not a letter;
    // "í" (C3 AD) becomes "Í" (C3 8D). The index skips the second byte so it is never taken as a
    // lead, and any other byte passes unchanged.
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string nomePortaConfigurada(std::string_view texto)
{
    // The names the station compares ("COM7" found by detection against the setting, "LPT1",
    // "PRN") in upper case, as the settings editor writes them; Linux device names and paths are
    // case-sensitive and keep the case they were configured with.
    const std::string maiusc = maiusculas(texto);
    // The whole text must match, with blanks around it allowed. "com7" gives "COM7" and " lpt1 "
    // gives " LPT1 " with its blanks, while "ttyUSB0" or "/dev/ttyS0" is returned as written.
    static const std::regex comparados(" *((COM|LPT)[0-9]+|PRN) *");
    return std::regex_match(maiusc, comparados) ? maiusc : std::string(texto);
}

TParidadePeriferico paridadeDoTexto(std::string_view texto)
{
    const std::string t = maiusculas(texto);
    if (t == "NENHUM") return TParidadePeriferico::ppNenhum;
    if (t == "PAR") return TParidadePeriferico::ppPar;
    if (t == "\xC3\x8DMPAR") return TParidadePeriferico::ppImpar;  // "ÍMPAR"
    if (t == "MARCA") return TParidadePeriferico::ppMarca;
    // Any other word, empty text included, gives ppEspaco.
    return TParidadePeriferico::ppEspaco;
}

TControleFluxo controleFluxoDoTexto(std::string_view texto, TControleFluxo atual)
{
    const std::string t = maiusculas(texto);
    if (t == "NENHUM") return TControleFluxo::cfNenhum;
    if (t == "HARDWARE") return TControleFluxo::cfHardware;
    if (t == "SOFTWARE") return TControleFluxo::cfSoftware;
    // An unknown or blank word keeps the value passed in, so the caller's flow control stays as it
    // was.
    return atual;
}

namespace {

// Reads columns of the query's current row; the numeric accessors read a null or unconvertible
// value as 0 or 0.0.
struct Linha {
    const db::Query& q;
    std::string texto(const char* coluna) const { return q.field(coluna).toString(); }
    std::string maiusc(const char* coluna) const { return maiusculas(texto(coluna)); }
    std::string porta(const char* coluna) const { return nomePortaConfigurada(texto(coluna)); }
    // The first byte of the text, or empty text when the column is empty.
    std::string primeiro(const char* coluna) const { return texto(coluna).substr(0, 1); }
    std::int32_t inteiro(const char* coluna) const
    {
        return static_cast<std::int32_t>(q.field(coluna).toInteger().value_or(0));
    }
    // Values outside the 16-bit range do not survive the narrowing.
    std::int16_t curto(const char* coluna) const { return static_cast<std::int16_t>(inteiro(coluna)); }
    double real(const char* coluna) const { return q.field(coluna).toDouble().value_or(0.0); }
    // True only for exactly 1; 2, 0 and null are all false.
    bool um(const char* coluna) const { return inteiro(coluna) == 1; }
    db::Variant numero(const char* coluna) const
    {
        const db::Variant v = q.field(coluna);
        // A null column becomes 0.0 instead of a null Variant, so callers always get a number.
        return v.isNull() ? db::Variant(0.0) : db::Variant(v.toDouble().value_or(0.0));
    }
};

// Through NVL the item row PBI overrides the station row P column by column. FORMA_ENVIO_PESO and
// the weighing-sequence position and size fall back to the model row B instead, ROTINA defaults to
// 'G' and TAMANHO_BUFFER to 0. The reader, pH, classifier and printer columns come only from the
// station row. Both joins are LEFT, so a station without items still yields a row with every PBI
// column null. The WHERE clause is completed by the caller's item filter.
const char* const kSelect[] = {
    "SELECT /*ROTINASBALANCA*/",
    "       NVL(PBI.ARMAZENA_BUFFER, P.ARMAZENA_BUFFER) ARMAZENA_BUFFER,",
    "       NVL(PBI.BITS_DADOS, P.BITS_DADOS) BITS_DADOS,",
    "       NVL(PBI.BITS_PARADA, P.BITS_PARADA) BITS_PARADA,",
    "       NVL(PBI.BITS_SEGUNDOS, P.BITS_SEGUNDOS) BITS_SEGUNDOS,",
    "       NVL(PBI.CARACTER_ESTAB, P.CARACTER_ESTAB) CARACTER_ESTAB,",
    "       NVL(PBI.CARACTER_ZERADA, P.CARACTER_ZERADA) CARACTER_ZERADA,",
    "       NVL(PBI.CASAS_DECIMAIS_ARREDONDA_PESO, P.CASAS_DECIMAIS_ARREDONDA_PESO) CASAS_DECIMAIS_ARREDONDA_PESO,",
    "       NVL(PBI.CONTROLE_FLUXO, P.CONTROLE_FLUXO) CONTROLE_FLUXO,",
    "       NVL(PBI.FIM_STRING, P.FIM_STRING) FIM_STRING,",
    "       NVL(PBI.INICIO_STRING, P.INICIO_STRING) INICIO_STRING,",
    "       NVL(PBI.INTERVALO_PESO, P.INTERVALO_PESO) INTERVALO_PESO,",
    "       NVL(PBI.MASCARA_STRING_PESO, P.MASCARA_STRING_PESO) MASCARA_STRING_PESO,",
    "       NVL(PBI.NUMERO_DECIMAIS, P.NUMERO_DECIMAIS) NUMERO_DECIMAIS,",
    "       NVL(PBI.PARIDADE, P.PARIDADE) PARIDADE,",
    "       NVL(PBI.PORTA, P.PORTA) PORTA,",
    "       NVL(PBI.POSICOES_ESTAB, P.POSICOES_ESTAB) POSICOES_ESTAB,",
    "       NVL(PBI.POSICOES_PESO, P.POSICOES_PESO) POSICOES_PESO,",
    "       NVL(PBI.QUANTIDADE_VERIFICACAO_PESO, P.QUANTIDADE_VERIFICACAO_PESO) QUANTIDADE_VERIFICACAO_PESO,",
    "       NVL(PBI.SLEEP, P.SLEEP) SLEEP,",
    "       NVL(PBI.TAMANHO_STRING, P.TAMANHO_STRING) TAMANHO_STRING,",
    "       NVL(PBI.UTILIZA_ESTABILIZACAO_BALANCA, P.UTILIZA_ESTABILIZACAO_BALANCA) UTILIZA_ESTABILIZACAO_BALANCA,",
    "       NVL(PBI.VARIACAO_VERIFICACAO_PESO, P.VARIACAO_VERIFICACAO_PESO) VARIACAO_VERIFICACAO_PESO,",
    "       NVL(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA,",
    "       NVL(B.ROTINA, 'G') ROTINA,",
    "       NVL(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER,",
    "       NVL(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) FORMA_ENVIO_PESO,",
    "       NVL(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) POSICAO_INICIO_SEQ_PESAGEM,",
    "       NVL(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) TAMANHO_SEQ_PESAGEM,",
    "       PBI.COMANDO_LEITURA_BALANCA, PBI.PROTOCOLO_CAPTURA_PESO, PBI.COMUNICACAO, PBI.ID_PARAMETRO_BALANCA_ITEM,",
    "       PBI.DETECTAR_PORTA_SERIAL, PBI.IP, PBI.IP_PORTA,",
    "       P.PORTA_LEITOR, P.TIPO_LEITOR, P.STRING_INICIO_LEITOR, P.STRING_FIM_LEITOR, P.BITS_SEGUNDOS_LEITOR,",
    "       P.BITS_DADOS_LEITOR, P.BITS_PARADA_LEITOR, P.PARIDADE_LEITOR, P.CONTROLE_FLUXO_LEITOR,",
    "       P.ENVIAR_FEEDBACK_LEITOR_SERIAL, P.ATIVA_LEITOR_2, P.PORTA_LEITOR_2, P.TIPO_LEITOR_2,",
    "       P.STRING_INICIO_LEITOR_2, P.STRING_FIM_LEITOR_2, P.BITS_SEGUNDOS_LEITOR_2, P.BITS_DADOS_LEITOR_2,",
    "       P.BITS_PARADA_LEITOR_2, P.PARIDADE_LEITOR_2, P.CONTROLE_FLUXO_LEITOR_2, P.ENV_FEEDBACK_LEITOR_SERIAL_2,",
    "       P.UTILIZA_LEITOR_PH, P.PORTA_LEITOR_PH, P.TIPO_LEITOR_PH, P.BITS_SEGUNDOS_LEITOR_PH, P.BITS_DADOS_LEITOR_PH,",
    "       P.BITS_PARADA_LEITOR_PH, P.PARIDADE_LEITOR_PH, P.CONTROLE_FLUXO_LEITOR_PH, P.STRING_INICIO_LEITOR_PH,",
    "       P.STRING_FIM_LEITOR_PH, P.TAMANHO_MEDICAO_PH, P.POSICAO_INICIO_MEDICAO_PH, P.NUMERO_DECIMAIS_MEDICAO_PH,",
    "       P.EQUIP_CLAS_CONFIRMACAO_AUTO, P.EQUIP_CLAS_CARC_INI_STR, P.EQUIP_CLAS_CARC_FIM_STR, P.EQUIP_CLAS_PORTA,",
    "       P.EQUIP_CLAS_BITS_SEGUNDOS, P.EQUIP_CLAS_BITS_DADOS, P.EQUIP_CLAS_BITS_PARADA, P.EQUIP_CLAS_PARIDADE,",
    "       P.EQUIP_CLAS_CONTROLE_FLUXO, P.EQUIP_CLAS_INICIO_TOUCINHO, P.EQUIP_CLAS_TAMANHO_TOUCINHO,",
    "       P.EQUIP_CLAS_INICIO_LOMBO, P.EQUIP_CLAS_TAMANHO_LOMBO, P.EQUIP_CLAS_INICIO_PCM, P.EQUIP_CLAS_TAMANHO_PCM,",
    "       P.PORTA_IMPRESSORA_1, P.PORTA_IMPRESSORA_2, P.TERMINAL_DIF, P.TERMINAL_SEM_PORTA_SERIAL,",
    "       P.USA_SPOOL_IMPRESSAO_ETIQUETA, P.UTILIZA_RFID, P.TROCAR_PROD_BALANCA_ZERADA,",
    "       P.UTILIZA_ESTABILIZACAO_BALANCAO, P.ID_PARAMETRO_BALANCA",
    "  FROM ZELOR_PCP.PARAMETRO_BALANCA P",
    "  LEFT JOIN ZELOR_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA",
    "  LEFT JOIN ZELOR_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA",
    " WHERE P.ESTACAO = :NOME_ESTACAO",
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
};

}  // namespace

TParametrizacaoPeriferico BuscaParametrizacaoPeriferico(int codigoEmpresa, std::string_view nomeEstacao, int itemBalanca)
{
    // The search resumes after the inserted text, so each "NVL(" is replaced once and the loop
    // ends.
    std::vector<std::string> lines(std::begin(kSelect), std::end(kSelect));
    for (auto& l : lines) {
        // The suite's NVL is COALESCE here.
        std::size_t at = 0;
        while ((at = l.find("NVL(", at)) != std::string::npos) {
            l.replace(at, 4, "COALESCE(");
            at += 9;
        }
    }
    // A nonzero item selects that item row. Item 0 selects the item flagged PADRAO, where a null
    // flag counts as default; this includes a station whose left join found no item.
    if (itemBalanca != 0) {
        lines.push_back("   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
    } else {
        lines.push_back("   AND COALESCE(PBI.PADRAO, 1) = 1");
        // Always true: it keeps :ITEM_BALANCA in the text in this branch too, since setInteger
        // below binds it in both, and the casts give the parameter an integer type.
        lines.push_back("   AND CAST(:ITEM_BALANCA AS integer) = CAST(:ITEM_BALANCA AS integer)");
    }
    db::Query q;
    q.setSql(std::move(lines));
    q.setText("NOME_ESTACAO", nomeEstacao);
    q.setInteger("CODIGO_EMPRESA", codigoEmpresa);
    q.setInteger("ITEM_BALANCA", itemBalanca);
    q.open();

    TParametrizacaoPeriferico r;
    // Parametrizado is set true only below, when a row was found, so it tells a loaded
    // configuration from the default-constructed one returned here.
    if (q.isEmpty()) return r;
    const Linha l{q};
    r.Parametrizado = true;
    r.ArmazenaBuffer = l.um("ARMAZENA_BUFFER");
    r.Balanca = l.maiusc("NOME_MODELO_BALANCA");
    r.TipoRotinaBalanca = l.maiusc("ROTINA");
    r.PortaComunicacao = l.porta("PORTA");
    r.TempoEspera = l.inteiro("SLEEP");
    r.CaracterEstab = l.primeiro("CARACTER_ESTAB");
    r.CaracterOsc = l.primeiro("CARACTER_ZERADA");
    r.MascaraStringPeso = l.texto("MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = l.inteiro("UTILIZA_ESTABILIZACAO_BALANCA");
    r.UtilizaEstabilizacaoBalancao = l.inteiro("UTILIZA_ESTABILIZACAO_BALANCAO");
    r.TamanhoBuffer = l.inteiro("TAMANHO_BUFFER");
    r.TamanhoString = l.inteiro("TAMANHO_STRING");
    r.NumeroDecimais = l.inteiro("NUMERO_DECIMAIS");
    // The start and end characters are read as numeric codes, not text; ConfiguraObjetoBalanca
    // narrows the start code to a char.
    r.CaracterInicio = l.inteiro("INICIO_STRING");
    r.CaracterFim = l.inteiro("FIM_STRING");
    r.PosicoesInicioPeso = l.inteiro("POSICOES_PESO");
    r.PosicoesInicioEstab = l.inteiro("POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = l.inteiro("QUANTIDADE_VERIFICACAO_PESO");
    r.VariacaoVerificacaoPeso = l.real("VARIACAO_VERIFICACAO_PESO");
    r.BitsSegundos = l.inteiro("BITS_SEGUNDOS");
    r.BitsDados = l.inteiro("BITS_DADOS");
    // Stop bits are read as reals, so a setting of 1.5 is kept, while the other serial numbers are
    // integers.
    r.BitsParada = l.real("BITS_PARADA");
    r.Paridade = paridadeDoTexto(l.texto("PARIDADE"));
    r.ControleFluxo = controleFluxoDoTexto(l.texto("CONTROLE_FLUXO"));
    r.IntervaloPeso = l.inteiro("INTERVALO_PESO");
    r.PortaComunicacaoLeitor = l.porta("PORTA_LEITOR");
    r.TipoLeitor = l.texto("TIPO_LEITOR");
    r.StringInicioLeitor = l.texto("STRING_INICIO_LEITOR");
    r.StringFimLeitor = l.texto("STRING_FIM_LEITOR");
    r.BitsSegundosLeitor = l.inteiro("BITS_SEGUNDOS_LEITOR");
    r.BitsDadosLeitor = l.inteiro("BITS_DADOS_LEITOR");
    r.BitsParadaLeitor = l.real("BITS_PARADA_LEITOR");
    r.ParidadeLeitor = paridadeDoTexto(l.texto("PARIDADE_LEITOR"));
    r.ControleFluxoLeitor = controleFluxoDoTexto(l.texto("CONTROLE_FLUXO_LEITOR"));
    r.EnviarFeedBackLeitorSerial = l.inteiro("ENVIAR_FEEDBACK_LEITOR_SERIAL");
    r.FormaEnvioPeso = l.inteiro("FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = l.inteiro("POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = l.inteiro("TAMANHO_SEQ_PESAGEM");
    r.AtivaLeitor2 = l.inteiro("ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = l.porta("PORTA_LEITOR_2");
    r.TipoLeitor2 = l.texto("TIPO_LEITOR_2");
    r.StringInicioLeitor2 = l.texto("STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = l.texto("STRING_FIM_LEITOR_2");
    r.BitsSegundosLeitor2 = l.inteiro("BITS_SEGUNDOS_LEITOR_2");
    r.BitsDadosLeitor2 = l.inteiro("BITS_DADOS_LEITOR_2");
    r.BitsParadaLeitor2 = l.real("BITS_PARADA_LEITOR_2");
    r.ParidadeLeitor2 = paridadeDoTexto(l.texto("PARIDADE_LEITOR_2"));
    r.ControleFluxoLeitor2 = controleFluxoDoTexto(l.texto("CONTROLE_FLUXO_LEITOR_2"));
    r.EnviarFeedBackLeitorSerial2 = l.inteiro("ENV_FEEDBACK_LEITOR_SERIAL_2");
    r.PortaComunicacaoLeitorPH = l.porta("PORTA_LEITOR_PH");
    r.TipoLeitorPH = l.texto("TIPO_LEITOR_PH");
    r.BitsSegundosLeitorPH = l.inteiro("BITS_SEGUNDOS_LEITOR_PH");
    r.BitsDadosLeitorPH = l.inteiro("BITS_DADOS_LEITOR_PH");
    r.BitsParadaLeitorPH = l.real("BITS_PARADA_LEITOR_PH");
    r.ParidadeLeitorPH = paridadeDoTexto(l.texto("PARIDADE_LEITOR_PH"));
    r.ControleFluxoLeitorPH = controleFluxoDoTexto(l.texto("CONTROLE_FLUXO_LEITOR_PH"));
    r.TerminalPossuiLeitorPH = l.inteiro("UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = l.texto("STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = l.texto("STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = l.inteiro("TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = l.inteiro("POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = l.inteiro("NUMERO_DECIMAIS_MEDICAO_PH");
    r.UsaSpoolImpressaoEtiqueta = l.um("USA_SPOOL_IMPRESSAO_ETIQUETA");
    r.TerminalSemPortaSerial = l.inteiro("TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = l.inteiro("UTILIZA_RFID");
    r.EquipClasConfirmacaoAuto = l.um("EQUIP_CLAS_CONFIRMACAO_AUTO");
    r.EquipClasCarcIniStr = l.texto("EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = l.texto("EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = l.porta("EQUIP_CLAS_PORTA");
    r.EquipClasBitsSegundos = l.inteiro("EQUIP_CLAS_BITS_SEGUNDOS");
    r.EquipClasBitsDados = l.inteiro("EQUIP_CLAS_BITS_DADOS");
    r.EquipClasBitsParada = l.real("EQUIP_CLAS_BITS_PARADA");
    r.EquipClasParidade = paridadeDoTexto(l.texto("EQUIP_CLAS_PARIDADE"));
    r.EquipClasControleFluxo = controleFluxoDoTexto(l.texto("EQUIP_CLAS_CONTROLE_FLUXO"));
    r.PosicaoInicialToucinho = l.curto("EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = l.curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = l.curto("EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = l.curto("EQUIP_CLAS_TAMANHO_LOMBO");
    r.PosicaoCarneMagra = l.curto("EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = l.curto("EQUIP_CLAS_TAMANHO_PCM");
    r.ComandoLeituraPrix = l.curto("COMANDO_LEITURA_BALANCA");
    // PROTOCOLO_CAPTURA_PESO fills both protocoloBalancaPrix and protocoloCapturaPeso;
    // ConfiguraObjetoBalanca turns PRT1 on when the former is 1.
    r.protocoloBalancaPrix = l.curto("PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = l.curto("TROCAR_PROD_BALANCA_ZERADA");
    r.protocoloCapturaPeso = l.curto("PROTOCOLO_CAPTURA_PESO");
    r.portaImpressora1 = l.texto("PORTA_IMPRESSORA_1");
    r.portaImpressora2 = l.texto("PORTA_IMPRESSORA_2");
    // COMUNICACAO, IP and IP_PORTA come only from the item row, so a station without an item reads
    // them as empty or 0.
    r.balancaComunicacao = l.texto("COMUNICACAO");
    r.balancaIP = l.texto("IP");
    r.balancaIpPorta = l.inteiro("IP_PORTA");
    r.terminalDIF = l.curto("TERMINAL_DIF");
    r.detectar_porta_serial = l.curto("DETECTAR_PORTA_SERIAL");
    // As with every numero column, a null id reads as 0.0.
    r.id_parametro_balanca_item = l.numero("ID_PARAMETRO_BALANCA_ITEM");
    r.id_parametro_balanca = l.numero("ID_PARAMETRO_BALANCA");
    return r;
}

TParametrizacaoPeriferico BuscaParametrizacaoPeriferico(int codigoEmpresa, std::string_view nomeEstacao)
{
    // Item 0 selects the station's default item, by the PADRAO rule of the three-argument form.
    return BuscaParametrizacaoPeriferico(codigoEmpresa, nomeEstacao, 0);
}

}  // namespace zelor::devices
