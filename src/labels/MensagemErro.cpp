#include "labels/MensagemErro.h"

#include "db/Query.h"

#include <QtGlobal>

namespace zelor::labels {

std::string MensagemOperador(const std::exception& erro, std::string_view banco)
{
    try {
        db::Query q(banco);
        q.setSql("SELECT /*PRG #8214*/ zelor.pkg_erro_mensagem_erro(:erro) AS mensagem");
        q.setText("erro", erro.what());
        q.open();
        const std::string texto = q.field("mensagem").toString();
        if (!texto.empty()) return texto;
    } catch (const std::exception& outro) {
        // The database cannot translate (the session is lost, for one): the raw text is what the
        // operator gets, and the log says why.
        qWarning("O texto do erro para o operador não pôde ser obtido: %s", outro.what());
    }
    return erro.what();
}

}  // namespace zelor::labels
