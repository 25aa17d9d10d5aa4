#pragma once

#include <filesystem>
#include <string>

namespace zelor::labels {

// A file destination of the printer port: a bare file name (no folder, no "..", no absolute
// path), placed in the station's label folder (ArquivoImpressao::Pasta(), of the station's
// operating-system user alone). A file this writes is created as a label file and marked so
// (an extended attribute); a later label replaces it. A named pipe of that name takes the label
// (a program reading it stands for the printer). A file of that name that the station did not
// create as a label (the user's own, a print file being composed, a link, one whose mark cannot be
// read) is never truncated or written: the label is refused. Throws FalhaEntrega with the operator's text
// when nothing was written, FalhaImpressao when the file could not be closed after the label.
void GravaArquivoDestino(const std::string& nome, const std::string& bytes);

// Where a file destination's labels go (whether or not the name is accepted: for messages and
// for tests).
std::filesystem::path CaminhoArquivoDestino(const std::string& nome);

}  // namespace zelor::labels
