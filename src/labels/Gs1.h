#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelor::labels {

// A GS1 element string that a barcode may not carry; what() is the operator's message, naming
// the application identifier at fault.
class ErroGs1 : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One application identifier and its data.
struct ElementoGs1 {
    std::string ai;
    std::string valor;
};

// The elements of a human-readable element string, "(01)07891234567895(3102)001835(21)123".
// Throws ErroGs1 when the text is not made of identifiers between parentheses.
std::vector<ElementoGs1> LeGs1Parenteses(std::string_view texto);

// The elements of an element string as the symbol carries it: the identifiers one after the
// other, a variable-length element ended by the separator (FNC1) unless it is the last one.
// Throws ErroGs1 for an unknown identifier or an element cut short.
std::vector<ElementoGs1> LeGs1Concatenado(std::string_view texto, std::string_view separador);

// Checks each element against its identifier: known identifier, length, digits where digits are
// due, the check digit of GTIN, SSCC and GLN, dates as YYMMDD. Throws ErroGs1 at the first fault.
void VerificaGs1(const std::vector<ElementoGs1>& elementos);

// The element string in the bracketed form the barcode encoder takes: "[01]0789...[3102]001835".
std::string Gs1Colchetes(const std::vector<ElementoGs1>& elementos);
// The human-readable form: "(01)0789...(3102)001835".
std::string Gs1Parenteses(const std::vector<ElementoGs1>& elementos);

// The GS1 check digit (mod 10, weights 3 and 1 from the right) of the digits given.
int DigitoVerificadorGs1(std::string_view digitos);

}  // namespace zelor::labels
