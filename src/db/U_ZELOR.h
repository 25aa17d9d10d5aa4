#pragma once

#include "db/Query.h"
#include "db/Variant.h"

#include <string>
#include <string_view>
#include <vector>

// The station's small database chores and text helpers. Each database routine creates its own
// query on "Data_Base" (or the database it is given), runs one statement and releases it.
namespace zelor::U_ZELOR {

// The host's session parameters as "KEY=VALUE" lines, in N_VALUE order, with every "*BDE*"
// removed from the names; the rows are then deleted so that each hand-over is read once.
std::string BuscaParametrosSessao();

// The database user of the session (the login user, also after a role was enabled).
std::string UsuarioBanco();
// The server's local date-time.
db::DateTime DataServidor();
// The session's current company (Integer), Null when none is set.
db::Variant EmpresaAtual();
// "<Todas>" for 0 or less; otherwise the company's name upper-cased, empty when unknown.
std::string NomeEmpresa(double empresa);

// The value of column in the first row of table where keyColumn = keyValue (sent as text), and
// the extra condition when not empty; Null when there is no row. Table and column names must be
// plain identifiers (the table may be schema-qualified).
db::Variant BuscaValor(std::string_view tabela, std::string_view coluna, std::string_view colunaChave,
                       const db::Variant& valorChave, std::string_view condicaoExtra = {});
// A column of the suite configuration, Null when the table is empty.
db::Variant BuscaConfiguracao(std::string_view coluna);
// Next value of a schema-qualified sequence; any failure becomes
// "Sequence <name> não existe!".
double ProximoSequencial(std::string_view sequencia);

// Temporary IN-list rows of the session.
void LimpaClausulaIn(int chave);
// Numbers go to NUMERO, date-times to DATA, texts to CARACTER; anything else raises
// "Tipo de dado inválido!" and inserts nothing.
void InsereClausulaIn(int chave, const db::Variant& valor);

// Replaces every occurrence, left to right, without scanning replacements again.
std::string SubstituiTexto(std::string_view texto, std::string_view procura, std::string_view substitui);
// The same on every line of a query's SQL.
void SubstituiTextoSQL(db::Query& query, std::string_view procura, std::string_view substitui);

// Switches the tagged optional blocks of a query's SQL on (ativa) or off. A switched-on block is
// "/*X(I)*/ sql /*X(F)*/"; a switched-off one "/*X(R) sql X(R)*/" with every colon doubled.
// Setting the SQL drops the query's parameter values.
void AtivaBlocoSQL(db::Query& query, const std::vector<std::string>& tags, bool ativa);
// The same on a text (the query form stores the result as the query's SQL).
std::string AtivaBlocoTexto(std::string texto, const std::vector<std::string>& tags, bool ativa);

// The workstation's name: "ClientName" unless, trimmed, it is empty, "Console", "MS Sans Serif"
// or shorter than 4 characters, or it contains "?" or "ÿ"; then the computer's name cut to 15
// characters. Upper case.
std::string BuscaNomeTerminal();
// The rule itself, for given values.
std::string EscolheNomeTerminal(const std::string& clientName, const std::string& nomeComputador);

// Stamps the layout's last use on the named database.
void AtualizaDataUtilizacaoLayout(std::string_view nomeBanco, double idLayout);

// Hexadecimal digits read as UTF-16 little-endian text (UTF-8 result); stops at the first pair
// that is not hexadecimal.
std::string HexParaTexto(std::string_view hex);

// What follows the first "=", at most 22 characters; without "=", the first 22 characters.
std::string ValorAposIgual(std::string_view texto);

}  // namespace zelor::U_ZELOR
