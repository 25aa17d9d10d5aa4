#pragma once

// The exit codes of the station's host, listed by `zelor-host --help` and in the README. The
// kiosk (quiosque/zelor-quiosque) reads them: an operator's logoff and a closed station go back
// to the prompt at once, a configuration error stops the service, every other end is a failure
// that the service starts again after a pause.
namespace zelor::saida {

constexpr int kFechada = 0;        // the operator closed the station (login or screen closed)
constexpr int kBanco = 2;          // the session could not be opened or prepared
constexpr int kModulo = 3;         // the module could not be loaded
constexpr int kFalha = 4;          // the module failed
constexpr int kCaptura = 5;        // --captura: the picture could not be saved
constexpr int kSemTela = 6;        // no display to open the station on
constexpr int kSenhaRecusada = 7;  // the user or the password was refused three times
constexpr int kLogoff = 10;        // the operator logged off, or cancelled the host's prompt
constexpr int kArgumentos = 64;    // a wrong argument (also a company not registered)
constexpr int kConfiguracao = 78;  // the kiosk's configuration file is wrong (as sysexits' EX_CONFIG)

// The application's property through which the module tells the host an end of its own (the
// logoff): the host ends with it once the station has closed and the module is released.
constexpr const char* kPropriedadeCodigo = "zelor_codigoSaida";

}  // namespace zelor::saida
