// Renders ZPL to PNG for layout authors: a ZPL file, or a label layout of the database with
// sample values, one PNG per label, one pixel a printer dot.
//
//   label-render [--dpi 203|300|600] [--saida ARQ.png] ARQUIVO.zpl
//   label-render --layout ID [--dpi ...] [--valor NOME=VALOR]... [--saida ARQ.png]
//
// A layout's markers (<<NOME>>) take the values given. When every parameter of the layout's
// query has a value (for example --valor NUMERO_CAIXA=00000001 --valor PESO_BRUTO=18.85), the
// query runs and its first row fills the markers too. Markers left without a value print their
// name. The connection comes from ZELOR_CONNINFO or the PG* variables.
//
// Lists on the standard output every command the renderer does not know ("desconhecido ^XY
// (linha:coluna)"), every field it could not draw ("problema ..."), every marker without a
// value ("marcador <<NOME>>"), every barcode ("codigo ^BC (linha:coluna) DADOS") and each PNG
// written ("png ARQUIVO"). Exit status: 0 rendered and nothing listed as unknown, problem or
// marker; 3 rendered with something listed; 1 nothing rendered; 64 a wrong argument (--help lists
// the options).

#include "core/LinhaComando.h"
#include "db/Connection.h"
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "db/SqlParameters.h"
#include "labels/Layouts.h"
#include "labels/ZplRender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace zelor;

namespace {

const char* colunaDaResolucao(int dpi)
{
    return dpi == 600 ? "LAYOUT_ETIQUETA_600DPI" : dpi == 300 ? "LAYOUT_ETIQUETA_300DPI" : "LAYOUT_ETIQUETA";
}

// The layout's ZPL at the resolution, with its markers filled; the markers left are listed.
std::string zplDoLayout(double id, int dpi, std::vector<std::pair<std::string, db::Variant>> valores, int& avisos)
{
    const char* conninfo = std::getenv("ZELOR_CONNINFO");
    db::connections().add(db::kDataBase, db::Connection::open(conninfo ? conninfo : ""));
    db::Query layout;
    layout.setSql("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300DPI, L.LAYOUT_ETIQUETA_600DPI FROM ZELOR_VEN.LAYOUT_EXP L"
                  " WHERE L.ID_LAYOUT_EXP = :ID");
    layout.setFloat("ID", id);
    layout.open();
    if (layout.isEmpty()) throw std::runtime_error("layout " + db::Variant(id).toString() + " não encontrado");
    const std::string zpl = layout.field(colunaDaResolucao(dpi)).toString();
    if (zpl.empty()) throw std::runtime_error(std::string("layout sem ZPL em ") + colunaDaResolucao(dpi));

    db::Query consulta;
    consulta.setSql(std::string_view(layout.field("SQL").toString()));
    const auto nomes = consulta.parameterNames();
    auto valorDe = [&](const std::string& nome) -> const db::Variant* {
        for (const auto& [n, v] : valores)
            if (db::sameName(n, nome)) return &v;
        return nullptr;
    };
    bool completa = !layout.field("SQL").toString().empty();
    for (const auto& nome : nomes) completa = completa && valorDe(nome);
    if (completa) {
        for (const auto& nome : nomes) consulta.bind(nome, *valorDe(nome));
        const db::Result& linhas = consulta.open();
        if (linhas.rowCount() == 0) throw std::runtime_error("a consulta do layout não encontrou linha com os valores dados");
        for (int c = 0; c < linhas.columnCount(); ++c) valores.emplace_back(linhas.columnName(c), linhas.value(0, c));
    }
    std::string texto = labels::SubstituiMarcadores(zpl, valores);
    static const QRegularExpression marcador("<<(?:UNICODE )?([^<>]+)>>");
    QString q = QString::fromStdString(texto);
    for (auto it = marcador.globalMatch(q); it.hasNext();) {
        const auto m = it.next();
        std::printf("marcador %s\n", qPrintable(m.captured(0)));
        ++avisos;
    }
    q.replace(marcador, "\\1");
    db::connections().clear();
    return q.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    // The arguments are read before anything starts: --help and --version answer at once.
    const QCommandLineOption dpiOpcao("dpi", "Resolução: 203, 300 ou 600.", "dpi", "203");
    const QCommandLineOption saidaOpcao("saida", "Arquivo PNG (mais etiquetas: ARQ-2.png, ...).", "arquivo", "etiqueta.png");
    const QCommandLineOption layoutOpcao("layout", "Layout do banco de dados (conexão de ZELOR_CONNINFO ou das variáveis PG*).", "id");
    const QCommandLineOption valorOpcao("valor", "Valor de exemplo de um marcador ou parâmetro (repetível).", "NOME=VALOR");
    cli::LinhaComando linha(
        {"label-render", "[--dpi 203|300|600] [--saida ARQ.png] ARQUIVO.zpl | --layout ID [--valor NOME=VALOR]...",
         "Desenha em PNG um arquivo ZPL, ou um layout do banco de dados com valores de exemplo, um pixel por ponto da "
         "impressora.\nLista os comandos desconhecidos, os campos que não pôde desenhar, os marcadores sem valor e os "
         "dados de cada código de barras.",
         "  0   desenhado, sem nada listado como desconhecido, problema ou marcador\n"
         "  1   nada foi desenhado (arquivo, layout ou banco de dados)\n"
         "  3   desenhado, com algo listado\n"
         " 64   argumento inválido"},
        {dpiOpcao, saidaOpcao, layoutOpcao, valorOpcao}, 1);
    if (const auto saida = linha.analisa(cli::argumentos(argc, argv))) return *saida;
    const auto dpiLido = linha.umDe("dpi", {"203", "300", "600"});
    if (!dpiLido) return cli::kSaidaArgumentos;
    const int dpi = dpiLido->toInt();
    const QStringList arquivos = linha.posicionais();
    if (linha.isSet("layout") && !arquivos.isEmpty()) return linha.erro("dê um arquivo ZPL ou --layout, não os dois");
    if (!linha.isSet("layout") && arquivos.size() != 1) return linha.erro("falta o arquivo ZPL (ou --layout ID)");
    if (!linha.isSet("layout") && linha.isSet("valor")) return linha.erro("--valor só vale com --layout");
    std::optional<double> idLayout;
    if (linha.isSet("layout") && !(idLayout = linha.decimal("layout", 1, 1e15))) return cli::kSaidaArgumentos;
    for (const QString& v : linha.values("valor"))
        if (!v.contains('=') || v.startsWith('=')) return linha.erro("--valor espera NOME=VALOR, não \"" + v + "\"");

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int avisos = 0;
    std::string zpl;
    try {
        if (idLayout) {
            std::vector<std::pair<std::string, db::Variant>> valores;
            for (const QString& v : linha.values("valor"))
                valores.emplace_back(v.section('=', 0, 0).toStdString(), db::Variant(v.section('=', 1).toStdString()));
            zpl = zplDoLayout(*idLayout, dpi, valores, avisos);
        } else {
            QFile arquivo(arquivos.first());
            if (!arquivo.open(QIODevice::ReadOnly))
                throw std::runtime_error(arquivo.fileName().toStdString() + ": " + arquivo.errorString().toStdString());
            zpl = arquivo.readAll().toStdString();
        }
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "label-render: %s\n", erro.what());
        return 1;
    }

    const labels::RenderZpl r = labels::RenderizaZpl(zpl, dpi);
    for (const auto& c : r.desconhecidos) std::printf("desconhecido %s\n", labels::DescreveComando(c).c_str());
    for (const auto& p : r.problemas) std::printf("problema %s\n", p.c_str());
    for (const auto& c : r.codigos) std::printf("codigo %s %s\n", labels::DescreveComando(c.comando).c_str(), c.dados.c_str());
    avisos += static_cast<int>(r.desconhecidos.size() + r.problemas.size());
    if (r.etiquetas.empty()) {
        std::fprintf(stderr, "label-render: nenhuma etiqueta (^XA ... ^XZ) no texto\n");
        return 1;
    }
    const QFileInfo saida(linha.value("saida"));
    for (std::size_t i = 0; i < r.etiquetas.size(); ++i) {
        const QString nome = i == 0 ? saida.filePath()
                                    : saida.dir().filePath(saida.completeBaseName() + "-" + QString::number(i + 1) + ".png");
        if (!r.etiquetas[i].save(nome, "PNG")) {
            std::fprintf(stderr, "label-render: não foi possível gravar %s\n", qPrintable(nome));
            return 1;
        }
        std::printf("png %s\n", qPrintable(nome));
    }
    return avisos > 0 ? 3 : 0;
}
