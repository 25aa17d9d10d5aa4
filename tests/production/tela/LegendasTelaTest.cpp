// The production screen as the operator reads it in Portuguese, Spanish and English: every tool
// bar caption fits its button in each state of the bars, and the summary grid shows its box
// numbers, weights and times whole.
#include "production/TelaProducao.h"

#include <QFrame>
#include <QHeaderView>
#include <QLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>

using namespace zelor;

namespace {

const char* const kContexto = "zelor::production::TF_ImpressaoEtiquetas";

// The station's texts in one language while it lives: Portuguese as written, or the Spanish or
// English translation the module installs (every window gets its texts again).
class Idioma {
public:
    explicit Idioma(const QString& sufixo) : sufixo_(sufixo)
    {
        if (sufixo.isEmpty()) return;
        carregado_ = traducao_.load("zelor_" + sufixo, ZELOR_TRANSLATIONS_DIR) && QCoreApplication::installTranslator(&traducao_);
    }
    ~Idioma()
    {
        if (carregado_) QCoreApplication::removeTranslator(&traducao_);
    }
    bool carregado() const { return sufixo_.isEmpty() || carregado_; }
    std::string nome() const { return sufixo_.isEmpty() ? "pt" : sufixo_.toStdString(); }

private:
    QString sufixo_;
    QTranslator traducao_;
    bool carregado_ = false;
};

const char* const kIdiomas[] = {"", "es", "en"};

class LegendasTelaTest : public test::TelaProducaoTest {
protected:
    // The layouts settle as the window system lets them after a change of texts or of controls.
    static void assenta(QWidget& janela)
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        janela.layout()->activate();
    }

    // Every caption of both tool bars shown now is as wide as its button allows: no line of it
    // is wider than the button, which is never narrower than what its caption needs.
    void legendasCabem(Tela& t, const std::string& situacao)
    {
        assenta(t);
        int vistos = 0;
        for (QWidget* barra : {static_cast<QWidget*>(t.faixaFerramentas), static_cast<QWidget*>(t.ToolBar2)}) {
            for (QToolButton* b : barra->findChildren<QToolButton*>()) {
                if (!b->isVisible()) continue;
                ++vistos;
                // The caption as the button draws it (its key above its action on the bottom bar).
                const QVariant mostrada = b->property("legendaMostrada");
                const QString legenda = (mostrada.isValid() ? mostrada.toString() : b->text()).remove('&');
                const QFontMetrics fm(b->font());
                const int icone = b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? b->iconSize().width() + 4 : 0;
                for (const QString& linha : legenda.split('\n')) {
                    EXPECT_LE(fm.horizontalAdvance(linha) + icone + 4, b->width())
                        << situacao << ": \"" << linha.toStdString() << "\" of " << b->objectName().toStdString() << " in "
                        << b->width() << " px";
                }
                EXPECT_GE(b->width(), b->sizeHint().width())
                    << situacao << ": " << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
            }
        }
        EXPECT_GE(vistos, 9) << situacao;
    }

    // The bars in each of their states, in each language: production, with the stop button; the
    // lot fixed by the operator; the sausage line's start button; every top-bar button shown.
    void barrasEmCadaEstado(Tela& t, const std::string& linha)
    {
        ASSERT_FALSE(t.pnlParar->isHidden()) << "the stop button shows";
        for (const char* sufixo : kIdiomas) {
            const Idioma idioma(sufixo);
            ASSERT_TRUE(idioma.carregado()) << sufixo;
            const std::string onde = linha + ", " + idioma.nome();
            t.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
            t.estado.Origem = "P";
            QEvent textos(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&t, &textos);
            legendasCabem(t, onde + ", production");

            t.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = true;  // "<F9>&Voltar Lote"
            QCoreApplication::sendEvent(&t, &textos);
            ASSERT_EQ(t.B_Lote->text(), QCoreApplication::translate(kContexto, "<F9>&Voltar Lote"));
            legendasCabem(t, onde + ", lot fixed");

            t.estado.Origem = "E";  // "F1-Embutidos"
            QCoreApplication::sendEvent(&t, &textos);
            t.btnEtqPallet->show();
            t.btnCarregarGRF->show();
            legendasCabem(t, onde + ", sausages, every top button");
            t.btnEtqPallet->hide();
            t.btnCarregarGRF->hide();
        }
    }
};

// Desossa 1 has no process steps: the screen is at its narrowest (808 pixels) and shows the
// balance button; stop control is on.
TEST_F(LegendasTelaTest, EveryToolbarCaptionFitsItsButtonOnTheNarrowScreenInEachLanguage)
{
    paradasComOrdemAtiva();
    auto& t = abre("Desossa 1");
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_EQ(t.width(), 1035 - 211 - 16);
    barrasEmCadaEstado(t, "Desossa 1");
}

TEST_F(LegendasTelaTest, EveryToolbarCaptionFitsItsButtonOnTheScreenWithProcessStepsInEachLanguage)
{
    paradasComOrdemAtiva();
    auto& t = abre("Desossa 2 - Etapas");
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_EQ(t.width(), 1023 - 16);
    barrasEmCadaEstado(t, "Desossa 2");
}

// The summary's box number, weight and time are never cut, whatever the language of its
// headers; a plant's longer box number widens its column, and every column stays in sight.
TEST_F(LegendasTelaTest, TheSummaryShowsBoxNumbersWeightsAndTimesWholeInEachLanguage)
{
    caixaDeHoje();  // box 000000900001
    sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp,"
        " id_linha_producao, nome_terminal, data_producao, producao)"
        " VALUES (900002, '00000090000201', 1, 123.456, 1001, 1, 'ESTACAO01', date_trunc('day', localtimestamp), 1)");
    auto& t = abre("Desossa 1");
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    QTableWidget* g = t.gradeResumo;
    ASSERT_EQ(g->rowCount(), 2);
    for (const char* sufixo : kIdiomas) {
        const Idioma idioma(sufixo);
        ASSERT_TRUE(idioma.carregado()) << sufixo;
        assenta(t);
        SCOPED_TRACE(idioma.nome());
        ASSERT_EQ(g->horizontalHeaderItem(0)->text(), QCoreApplication::translate(kContexto, "Caixa"));
        const QFontMetrics celula(g->font());
        const QFontMetrics cabecalho(g->horizontalHeader()->font());
        int larguras = 0;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString titulo = g->horizontalHeaderItem(c)->text();
            EXPECT_LE(cabecalho.horizontalAdvance(titulo) + 8, g->columnWidth(c)) << "header " << titulo.toStdString();
            for (int r = 0; r < g->rowCount(); ++r) {
                const QString texto = g->item(r, c)->text();
                // The cell's text has 3 pixels of margin on each side before it is cut.
                EXPECT_LE(celula.horizontalAdvance(texto) + 6, g->columnWidth(c))
                    << "\"" << texto.toStdString() << "\" in column " << c << " of " << g->columnWidth(c) << " px";
            }
            larguras += g->columnWidth(c);
        }
        EXPECT_LE(larguras, g->viewport()->width()) << "a column is out of sight";
        EXPECT_EQ(t.width(), 1035 - 211 - 16) << "the screen keeps its size";
    }
    EXPECT_EQ(g->item(0, 0)->text().size() + g->item(1, 0)->text().size(), 26) << "both numbers shown";
}

}  // namespace
