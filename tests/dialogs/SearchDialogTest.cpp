/*
 * Tests TF_PesquisaGlobal5, the search dialog that runs a caller's SELECT, shows it in DBGrid1
 * through a paged model and returns a value of the chosen row. Open shows the dialog modally, so
 * the tests that use it queue their actions with onNextModal beforehand. The other tests call
 * prepare, which loads the statement without showing the dialog, then set the combo boxes, the
 * case options and Word_Search and call Localizar. The fixture adds two products to the seeded
 * table and registers the operator session. The assertions read the model and sqlLines(), the
 * statement the dialog built, to check filtering, ordering and paging.
 */
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "dialogs/PagedQueryModel.h"
#include "dialogs/TF_PesquisaGlobal5.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zelor;
using dialogs::TF_PesquisaGlobal5;
using Style = TF_PesquisaGlobal5::pgStyle;
using zelor::test::onNextModal;

namespace {

// The quoted aliases are the column names the dialog offers for searching and sorting.
const QString kProdutos =
    "SELECT /*PRG# 4903*/ p.codigo_produto \"Código\", p.descricao \"Descrição\" FROM zelor_ven.produto p ";

class SearchDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The doubled quote stores a single quote in the description, which the first test
        // searches for.
        database.superuser()->run(
            "INSERT INTO zelor_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES"
            " (90, 9001, 'Costela d''Anjo'), (91, 9002, 'Fígado')");
        db::connections().add(db::kDataBase, database.operatorSession());
    }
    void TearDown() override { db::connections().clear(); }

    // Reads column c of every row the model has loaded so far, as strings.
    std::vector<std::string> column(const TF_PesquisaGlobal5& d, int c)
    {
        std::vector<std::string> out;
        for (int r = 0; r < d.model()->rowCount(); ++r) out.push_back(d.model()->value(r, c).toString());
        return out;
    }

    // Sets the column, the comparison index and the text as an operator would, then runs the
    // search; the case option is left as it was.
    void search(TF_PesquisaGlobal5& d, const QString& column, int comparison, const QString& text)
    {
        d.ComboBox1->setCurrentText(column);
        d.ComboBox2->setCurrentIndex(comparison);
        d.Word_Search->setText(text);
        d.Localizar();
    }

    test::TestDatabase database;
};

TEST_F(SearchDialogTest, ASearchMatchingOneRowClosesTheDialogWithThatRow)
{
    TF_PesquisaGlobal5 dialog;
    onNextModal([&](QWidget*) {
        dialog.Word_Search->setText("d'anjo");  // a single quote, searched in upper case
        test::pressKey(dialog.Word_Search, Qt::Key_Return);
    });
    // The one matching row closes the modal dialog, so Open returns that row's code without any
    // click.
    const db::Variant chosen = dialog.Open(kProdutos, 1, "", Style::pgWordSearch, 3, 2);
    EXPECT_EQ(chosen.toInteger(), 9001);
}

TEST_F(SearchDialogTest, CancelGivesNull)
{
    TF_PesquisaGlobal5 dialog;
    onNextModal([&](QWidget*) { dialog.B_Cancela->click(); });
    // Cancelling returns a null Variant rather than a value.
    EXPECT_TRUE(dialog.Open(kProdutos, 1, "", Style::pgWordSearch, 3, 2).isNull());
}

TEST_F(SearchDialogTest, SeveralMatchesStayOpenOnTheFirstRowAndEnterOnTheGridChoosesIt)
{
    TF_PesquisaGlobal5 dialog;
    int rows = 0;
    onNextModal([&](QWidget*) {
        search(dialog, "Descrição", 2, "cost");  // Costela, Costela d'Anjo
        rows = dialog.model()->rowCount();
        // Two matches keep the dialog open; Enter on the grid then accepts the current row, the
        // first one.
        EXPECT_TRUE(dialog.isVisible());
        dialog.DBGrid1->setFocus();
        test::pressKey(dialog.DBGrid1, Qt::Key_Return);
    });
    const db::Variant chosen = dialog.Open(kProdutos, 1, "Código", Style::pgWordSearch, 3, 2);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(chosen.toInteger(), 1011);  // ordered by code: Costela (1011) before Costela d'Anjo (9001)
}

TEST_F(SearchDialogTest, ComparisonsAndCaseOptionsBuildABoundFilter)
{
    TF_PesquisaGlobal5 dialog;
    dialog.prepare(kProdutos, "Código", Style::pgWordSearch, 3, 2);
    struct Case { const char* column; int comparison; QRadioButton* option; const char* text; std::vector<std::string> codes; };
    // The comparison indexes used here are 0 begins with, 1 ends with, 2 contains, 3 equals and 6
    // greater than. RadioMaiuscula and RadioMinuscula both match regardless of case, while
    // RadioIdentico matches the text exactly as typed.
    const Case cases[] = {
        {"Descrição", 0, dialog.RadioMaiuscula, "PI", {"1001"}},                   // Iniciado: Picanha
        {"Descrição", 1, dialog.RadioMinuscula, "NHO", {"1012"}},                  // Finalizado: Patinho
        {"Descrição", 2, dialog.RadioMaiuscula, "filé", {"1002", "1003"}},         // Contendo, accents
        {"Descrição", 3, dialog.RadioIdentico, "Fígado", {"9002"}},                // =, as typed
        {"Descrição", 3, dialog.RadioIdentico, "fígado", {}},
        {"Código", 0, dialog.RadioMaiuscula, "100", {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009"}},
        {"Código", 6, dialog.RadioIdentico, "9001", {"9002"}},                     // > compares as text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.comparison) + " " + c.text);
        c.option->setChecked(true);
        dialog.ComboBox1->setCurrentText(c.column);
        dialog.ComboBox2->setCurrentIndex(c.comparison);
        dialog.Word_Search->setText(c.text);
        dialog.Localizar();
        dialog.setVisible(false);  // a single match accepts; the next case goes on
        EXPECT_EQ(column(dialog, 0), c.codes);
    }
    // The text never enters the statement.
    for (const auto& line : dialog.sqlLines()) EXPECT_EQ(line.find("9001"), std::string::npos) << line;
}

TEST_F(SearchDialogTest, ABackslashIsAnOrdinaryCharacterAndPercentStaysAWildcard)
{
    database.superuser()->run("INSERT INTO zelor_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES"
                              " (92, 9003, 'Corte A\\'), (93, 9004, 'Corte A\\B'), (94, 9005, 'Corte AB')");
    TF_PesquisaGlobal5 dialog;
    dialog.prepare(kProdutos, "Código", Style::pgWordSearch, 3, 2);
    dialog.RadioIdentico->setChecked(true);
    struct Case { int comparison; const char* text; std::vector<std::string> codes; };
    const Case cases[] = {
        {1, "A\\", {"9003"}},           // Finalizado with a trailing backslash
        {2, "\\B", {"9004"}},           // Contendo: the backslash does not escape the B
        {0, "Corte A%B", {"9004", "9005"}},  // Iniciado: the operator's % is still a wildcard
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        search(dialog, "Descrição", c.comparison, c.text);
        dialog.setVisible(false);
        EXPECT_EQ(column(dialog, 0), c.codes);
    }
}

TEST_F(SearchDialogTest, ResortingKeepsTheFilterAndANewSearchKeepsTheOrdering)
{
    TF_PesquisaGlobal5 dialog;
    dialog.prepare(kProdutos, "", Style::pgWordSearch, 3, 2);
    search(dialog, "Descrição", 2, "a");
    const auto filtered = column(dialog, 1);
    ASSERT_GT(filtered.size(), 3u);

    dialog.ordenarPorColuna(1);  // click on "Descrição"
    auto sorted = column(dialog, 1);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(sorted.size(), filtered.size());

    // The new search on "m" keeps the ordering chosen by the click, and every returned row
    // contains an M in some case.
    search(dialog, "Descrição", 2, "m");
    const auto again = column(dialog, 1);
    EXPECT_TRUE(std::is_sorted(again.begin(), again.end()));
    for (const auto& d : again) EXPECT_NE(QString::fromStdString(d).toUpper().indexOf('M'), -1) << d;

    const auto& lines = dialog.sqlLines();
    // These are the lines the checks expect: the caller's statement wrapped as subquery q, then a
    // marker line before the bound filter and another before the ordering. ESCAPE '' in the filter
    // is why a backslash counts as an ordinary character in the previous test.
    EXPECT_EQ(lines.front(), "SELECT * FROM (");
    EXPECT_EQ(lines[lines.size() - 5], ") q");
    EXPECT_EQ(lines[lines.size() - 4], TF_PesquisaGlobal5::kWhereMarker);
    EXPECT_EQ(lines[lines.size() - 3], "WHERE Upper(CAST(\"Descrição\" AS text)) LIKE :pesquisa ESCAPE ''");
    EXPECT_EQ(lines[lines.size() - 2], TF_PesquisaGlobal5::kOrderByMarker);
    EXPECT_EQ(lines.back(), "ORDER BY \"Descrição\"");
}

TEST_F(SearchDialogTest, RowIdIsNeverShownNorOfferedAndTheDefaultColumnIsChosenBeforeItLeaves)
{
    TF_PesquisaGlobal5 dialog;
    dialog.prepare("SELECT ctid::text \"ROWID\", codigo_produto \"Código\", descricao \"Descrição\" FROM zelor_ven.produto",
                   "", Style::pgWordSearch, 3, 2);
    // The column aliased ROWID is loaded but hidden and not offered in ComboBox1, so the combo box
    // holds two columns and starts on Código.
    EXPECT_TRUE(dialog.DBGrid1->isColumnHidden(0));
    EXPECT_FALSE(dialog.DBGrid1->isColumnHidden(1));
    EXPECT_EQ(dialog.ComboBox1->findText("ROWID"), -1);
    EXPECT_EQ(dialog.ComboBox1->count(), 2);
    EXPECT_EQ(dialog.ComboBox1->currentText(), "Código");
    dialog.ordenarPorColuna(2);
    EXPECT_TRUE(dialog.DBGrid1->isColumnHidden(0)) << "hidden again after every open";
}

TEST_F(SearchDialogTest, ColumnNamesWithQuotesAreQuotedWhenSorting)
{
    TF_PesquisaGlobal5 dialog;
    // The doubled quotes inside the alias must stay doubled in the ORDER BY. The pgSingle style
    // hides Panel1.
    dialog.prepare("SELECT descricao AS \"Nome \"\"curto\"\"\" FROM zelor_ven.produto", "", Style::pgSingle, 3, 1);
    EXPECT_FALSE(dialog.Panel1->isVisibleTo(&dialog));
    dialog.ordenarPorColuna(0);
    EXPECT_EQ(dialog.sqlLines().back(), "ORDER BY \"Nome \"\"curto\"\"\"");
    EXPECT_GT(dialog.model()->rowCount(), 10);
}

TEST_F(SearchDialogTest, LargeResultsAreReadAPageAtATime)
{
    TF_PesquisaGlobal5 dialog;
    dialog.prepare("SELECT g AS \"Número\", 'linha ' || g AS \"Descrição\" FROM generate_series(1, 1000) g", "Número",
                   Style::pgWordSearch, 3, 2);
    auto* model = dialog.model();
    // Only the first page is loaded by prepare; fetchMore loads the rest until canFetchMore turns
    // false.
    EXPECT_EQ(model->rowCount(), model->pageSize());
    EXPECT_TRUE(model->canFetchMore({}));
    while (model->canFetchMore({})) model->fetchMore({});
    EXPECT_EQ(model->rowCount(), 1000);
    EXPECT_EQ(model->value(999, 0).toInteger(), 1000);
    EXPECT_EQ(model->value(200, 0).toInteger(), 201);
}

// Each page is its own statement: a result full of ties in the chosen column still pages exactly,
// every row once, because the rows are ordered completely.
TEST_F(SearchDialogTest, PagesOfAResultFullOfTiesNeitherOverlapNorSkip)
{
    TF_PesquisaGlobal5 dialog;
    const QString statement = "SELECT g % 3 AS \"Grupo\", g AS \"Número\", 'linha ' || (g % 7) AS \"Descrição\""
                              " FROM generate_series(1, 1500) g";
    auto pagina = [&] {
        auto* model = dialog.model();
        while (model->canFetchMore({})) model->fetchMore({});
        std::vector<long long> numeros;
        for (int r = 0; r < model->rowCount(); ++r) {
            numeros.push_back(*model->value(r, 1).toInteger());
            if (r > 0) {
                // Rows arrive sorted on Grupo, whose three values each repeat 500 times. The
                // checks after the loop show that no row came twice or was skipped across pages.
                EXPECT_LE(*model->value(r - 1, 0).toInteger(), *model->value(r, 0).toInteger()) << "row " << r;
            }
        }
        std::sort(numeros.begin(), numeros.end());
        EXPECT_EQ(numeros.size(), 1500u);
        EXPECT_EQ(std::adjacent_find(numeros.begin(), numeros.end()), numeros.end()) << "a row came twice";
        EXPECT_EQ(numeros.front(), 1);
        EXPECT_EQ(numeros.back(), 1500);
    };
    dialog.prepare(statement, "Grupo", Style::pgWordSearch, 3, 2);
    pagina();
    dialog.ordenarPorColuna(0);
    pagina();
    EXPECT_EQ(dialog.sqlLines().back(), "ORDER BY \"Grupo\"") << "the dialog's own statement keeps its ordering line";
    // Without a chosen column the pages are ordered all the same.
    dialog.prepare("SELECT 1 AS \"Grupo\", g AS \"Número\" FROM generate_series(1, 1500) g ORDER BY random()", "",
                   Style::pgWordSearch, 3, 2);
    pagina();
}

TEST_F(SearchDialogTest, AStatementTheServerRefusesFailsWithItsMessage)
{
    TF_PesquisaGlobal5 dialog;
    try {
        dialog.prepare("SELECT x FROM zelor_ven.nao_existe", "", Style::pgWordSearch, 3, 1);
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        // The DbError carries the server's message unchanged, and the failed prepare leaves the
        // model empty.
        EXPECT_STREQ(e.what(), "relation \"zelor_ven.nao_existe\" does not exist");
    }
    EXPECT_EQ(dialog.model()->rowCount(), 0);
}

}  // namespace
