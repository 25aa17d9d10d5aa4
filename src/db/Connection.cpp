#include "db/Connection.h"

#include "core/Traducao.h"
#include "db/AbreSessao.h"
#include "db/DbError.h"
#include "db/ErroConexao.h"
#include "db/LimitesSessao.h"

#include <QtGlobal>

#include <libpq-fe.h>

#include <poll.h>

namespace zelor::db {

namespace {

// The connection whose session the current thread is restoring: its statements run although
// the connection still counts as lost.
thread_local const Connection* restaurando = nullptr;

// The worker's statements of a restoration run, for as long as this lives.
class RestauraNesteFio {
public:
    explicit RestauraNesteFio(const Connection* conexao) { restaurando = conexao; }
    ~RestauraNesteFio() { restaurando = nullptr; }
    RestauraNesteFio(const RestauraNesteFio&) = delete;
    RestauraNesteFio& operator=(const RestauraNesteFio&) = delete;
};

constexpr auto kPrimeiraEspera = std::chrono::milliseconds(100);
constexpr auto kEsperaMaxima = std::chrono::seconds(5);
// One attempt that neither connects nor fails (a server that accepts and never answers) is
// given up after this long.
constexpr auto kTentativaMaxima = std::chrono::seconds(15);

std::string trimmed(const char* text)
{
    std::string s = text ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

std::string texto(const char* s) { return s ? s : ""; }

}  // namespace

std::shared_ptr<Connection> Connection::open(const std::string& conninfo)
{
    PGconn* handle = abreSessao(conninfo);
    if (PQstatus(handle) != CONNECTION_OK) {
        const ErroSessao erro = erroConexao(handle);
        PQfinish(handle);
        // The operator's text says what to do; libpq's stays for IT.
        throw DbError(erro.operador, "08001", erro.detalhe);
    }
    return std::shared_ptr<Connection>(new Connection(handle, true));
}

std::shared_ptr<Connection> Connection::borrow(pg_conn* handle)
{
    if (!handle) throw DbError("Conexão do banco de dados não informada.");
    return std::shared_ptr<Connection>(new Connection(handle, false));
}

Connection::Connection(pg_conn* handle, bool owned)
    : handle_(handle),
      owned_(owned),
      // Kept apart from the handle, which a reconnection rebuilds while others may ask.
      servidor_(opcoesServidor(handle)),
      user_(texto(PQuser(handle)))
{
}

Connection::~Connection()
{
    {
        std::lock_guard lock(waitMutex_);
        stopping_ = true;
    }
    waitChanged_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (owned_ && handle_) PQfinish(handle_);
}

bool Connection::isOpen() const
{
    // While lost, the worker owns the handle: its status is not read.
    return handle_ && !lost_ && PQstatus(handle_) == CONNECTION_OK;
}

namespace {
std::string opcao(const OpcoesConexao& opcoes, const char* chave)
{
    for (const auto& [k, v] : opcoes)
        if (k == chave) return v;
    return {};
}
}  // namespace

std::string Connection::host() const { return opcao(servidor_, "host"); }
std::string Connection::port() const { return opcao(servidor_, "port"); }
std::string Connection::database() const { return opcao(servidor_, "dbname"); }
std::string Connection::user() const { return user_; }

void Connection::checkUsable(const std::string& sql) const
{
    if (lost_ && restaurando != this) {
        throw DbError(tr("A conexão com o banco de dados foi perdida. A estação está reconectando; tente novamente em "
                         "instantes."),
                      DbError::kConnectionDoesNotExist, {}, sql);
    }
}

// The server's message for a failed statement: the primary message when the server sent one,
// else what libpq says (a lost connection has no server message). A session that is gone is
// reported as lost and its reconnection starts.
void Connection::fail(pg_result* result, const std::string& sql)
{
    std::string primary, state, full;
    if (result) {
        primary = trimmed(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        state = trimmed(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        full = trimmed(PQresultErrorMessage(result));
        PQclear(result);
    }
    if (full.empty()) full = trimmed(PQerrorMessage(handle_));
    if (primary.empty()) primary = full.empty() ? "Falha desconhecida do banco de dados." : full;
    // Any state but a working session after a failed statement is a lost session (a reset given
    // up by an earlier holder of a borrowed handle leaves it half-connected). So is a session on
    // a server that no longer takes writes (the old primary of a pair being demoted, or a
    // standby): the station only works on a primary, and the reconnection goes through the
    // connection's host list to the node that is primary now.
    const bool somenteLeitura = state == DbError::kReadOnlyTransaction;
    if (PQstatus(handle_) != CONNECTION_OK || somenteLeitura) {
        // The operator's text (no server can translate it now); libpq's stays for IT.
        perde(tr("A conexão com o banco de dados foi perdida. A estação está reconectando; tente novamente em instantes."),
              somenteLeitura ? "read-only server, reconnecting to the primary: " + full : full, sql);
    }
    throw DbError(primary, state, full, sql);
}

void Connection::perde(const std::string& operador, const std::string& detalhe, const std::string& sql, int semResposta)
{
    if (restaurando != this && !lost_.exchange(true)) {
        semRespostaNaPerda_ = semResposta;
        ++losses_;
        qWarning("database session lost (%s): reconnecting", detalhe.c_str());
        {
            std::lock_guard lock(waitMutex_);
            if (!worker_.joinable()) worker_ = std::thread([this] { trabalha(); });
        }
        waitChanged_.notify_all();
    }
    throw DbError(operador, DbError::kConnectionFailure, detalhe, sql);
}

// The results of the statement just sent, as PQexec gives them (the last one; the first error
// kept), waited for no longer than the statement deadline: a server that does not answer (its
// process stopped, its host gone silent) has the statement cancelled and the session taken as
// lost, so that the station says so and reconnects instead of freezing.
PGresult* Connection::aguardaResultado(const std::string& sql)
{
    const auto prazo = limitesSessao().prazoComando;
    const auto limite = std::chrono::steady_clock::now() + prazo;
    auto espera = [&](short eventos) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        if (resta.count() <= 0) return false;
        pollfd aguardado{PQsocket(handle_), eventos, 0};
        const int pronto = ::poll(&aguardado, 1, static_cast<int>(std::min<long long>(resta.count(), 1000)));
        return pronto != 0 || std::chrono::steady_clock::now() < limite;
    };
    PGresult* ultimo = nullptr;
    bool semResposta = false;
    while (!semResposta) {
        int envio = 0;
        while ((envio = PQflush(handle_)) == 1)
            if (!espera(POLLOUT | POLLIN) || (PQconsumeInput(handle_) == 0 && PQstatus(handle_) != CONNECTION_OK)) break;
        if (envio == 1) {
            if (PQstatus(handle_) != CONNECTION_OK) return ultimo;  // lost while sending: failed as such
            semResposta = true;
            break;
        }
        while (PQisBusy(handle_)) {
            if (!espera(POLLIN)) {
                semResposta = true;
                break;
            }
            if (!PQconsumeInput(handle_)) break;  // the error comes with the result
        }
        if (semResposta) break;
        PGresult* r = PQgetResult(handle_);
        if (!r) return ultimo;
        if (ultimo && PQresultStatus(ultimo) == PGRES_FATAL_ERROR) {
            PQclear(r);
        } else {
            if (ultimo) PQclear(ultimo);
            ultimo = r;
        }
        if (PQstatus(handle_) != CONNECTION_OK) return ultimo;
    }
    if (ultimo) PQclear(ultimo);
    // Cancelled on the server (it acts when it runs again), and the session is given up: the
    // backend is ended once the session is back, so that nothing it still holds runs later.
    if (PGcancel* cancelamento = PQgetCancel(handle_)) {
        char erro[256] = {};
        if (!PQcancel(cancelamento, erro, sizeof erro)) qWarning("the unanswered statement could not be cancelled: %s", erro);
        PQfreeCancel(cancelamento);
    }
    // One given-up backend at a time is settled before the session is back: a statement of the
    // restoring worker that is given up does not replace it.
    if (restaurando != this) backendAbandonado_ = PQbackendPID(handle_);
    const int segundos = static_cast<int>((prazo.count() + 999) / 1000);
    perde(tr("O banco de dados não respondeu em %1 s. A estação está reconectando; tente novamente em instantes.",
             {std::to_string(segundos)}),
          "no answer to the statement within " + std::to_string(prazo.count()) + " ms", sql, segundos);
}

Result Connection::execute(const std::string& sql,
                           const std::vector<std::optional<std::string>>& parameters)
{
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& p : parameters) values.push_back(p ? p->c_str() : nullptr);

    std::lock_guard lock(mutex_);
    checkUsable(sql);
    if (trace_) trace_(sql, parameters);
    PGresult* result = nullptr;
    if (PQsendQueryParams(handle_, sql.c_str(), static_cast<int>(values.size()),
                          nullptr /* no declared types: the server infers them */, values.data(), nullptr, nullptr, 0))
        result = aguardaResultado(sql);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) fail(result, sql);
    return Result(result);
}

void Connection::run(const std::string& sql)
{
    std::lock_guard lock(mutex_);
    checkUsable(sql);
    if (trace_) trace_(sql, {});
    PGresult* result = PQsendQuery(handle_, sql.c_str()) ? aguardaResultado(sql) : nullptr;
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) fail(result, sql);
    PQclear(result);
}

void Connection::setTrace(Trace trace)
{
    std::lock_guard lock(mutex_);
    trace_ = std::move(trace);
}

void Connection::setSessionSetup(Setup setup)
{
    std::lock_guard lock(mutex_);
    setup_ = std::move(setup);
}

void Connection::rememberListRow(int key, const std::string& column, std::optional<std::string> value)
{
    if (column != "NUMERO" && column != "DATA" && column != "CARACTER")
        throw DbError("Coluna de lista temporária inválida: " + column);
    std::lock_guard lock(mutex_);
    lists_[key].push_back({column, std::move(value)});
}

void Connection::forgetList(int key)
{
    std::lock_guard lock(mutex_);
    lists_.erase(key);
}

void Connection::setStateListener(StateListener listener)
{
    std::lock_guard lock(waitMutex_);
    listener_ = std::move(listener);
}

// Called on the worker with no lock held; the listener hears before waiters wake.
void Connection::notify(bool connected)
{
    StateListener listener;
    {
        std::lock_guard lock(waitMutex_);
        listener = listener_;
    }
    if (listener) listener(connected);
    waitChanged_.notify_all();
}

// The one reconnection worker of a connection, started at its first loss and ended with it: it
// sleeps until the session is lost, brings it back, and sleeps again. Nothing ever joins it but
// the destructor.
void Connection::trabalha()
{
    while (true) {
        {
            std::unique_lock lock(waitMutex_);
            waitChanged_.wait(lock, [this] { return lost_ || stopping_; });
            if (stopping_) return;
        }
        notify(false);
        reconnect();
    }
}

bool Connection::waitConnected(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(waitMutex_);
    return waitChanged_.wait_for(lock, timeout, [this] { return !lost_ || stopping_; }) && !lost_;
}

// Runs on the worker until the session is back or the connection is destroyed.
void Connection::reconnect()
{
    auto espera = std::chrono::duration_cast<std::chrono::milliseconds>(kPrimeiraEspera);
    while (true) {
        {
            std::lock_guard lock(waitMutex_);
            if (stopping_) return;
        }
        // The backend of a statement given up at its deadline is ended, and while it still holds a
        // transaction of this session the session is not back: that transaction may yet commit
        // (the box it was recording) and holds what the next statements would wait for.
        const auto abandonado = resetOnce() ? acertaBackendAbandonado() : BackendAbandonado::Falhou;
        if (abandonado == BackendAbandonado::Parada) return;
        if (abandonado == BackendAbandonado::Acertado) {
            std::unique_lock lock(mutex_);  // a unit of work still running ends first
            restaurando = this;
            try {
                restore();
                lost_ = false;
            } catch (const std::exception& e) {
                qWarning("database session reconnected but not restored: %s", e.what());
            }
            restaurando = nullptr;
            if (!lost_) {
                ++reconnections_;
                lock.unlock();
                qWarning("database session restored");
                notify(true);
                return;
            }
        }
        std::unique_lock lock(waitMutex_);
        if (waitChanged_.wait_for(lock, espera, [this] { return stopping_; })) return;
        espera = std::min<std::chrono::milliseconds>(espera * 2, kEsperaMaxima);
    }
}

// One reset of the handle in place. Statements see the connection as lost and never touch the
// handle meanwhile, so the wait runs without holding the connection.
bool Connection::resetOnce()
{
    {
        std::lock_guard lock(mutex_);
        if (!PQresetStart(handle_)) return false;
    }
    const auto limite = std::chrono::steady_clock::now() + kTentativaMaxima;
    PostgresPollingStatusType estado = PGRES_POLLING_WRITING;
    while (true) {
        const int socket = PQsocket(handle_);
        if (socket < 0) return false;
        pollfd aguardado{socket, static_cast<short>(estado == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int pronto = ::poll(&aguardado, 1, 200);
        {
            std::lock_guard lock(waitMutex_);
            if (stopping_) return false;
        }
        if (std::chrono::steady_clock::now() > limite) return false;
        if (pronto == 0) continue;
        estado = PQresetPoll(handle_);
        if (estado == PGRES_POLLING_OK) return true;
        if (estado == PGRES_POLLING_FAILED) return false;
    }
}

// On the worker, once the handle is connected again: the backend of the statement given up (if
// any) is told to end (it does as soon as it runs again), and when it holds a transaction (it
// wrote: a record it may still commit, row locks, or it stopped in its commit, holding what every
// commit needs) the worker waits, without holding the connection, until that backend is gone.
// Until then nothing of this session is decided or recorded anew: the box in flight is settled
// on what the database finally kept, and the next box is not recorded behind its locks.
Connection::BackendAbandonado Connection::acertaBackendAbandonado()
{
    const int pid = backendAbandonado_.load();
    if (pid <= 0) return BackendAbandonado::Acertado;
    // Given up for the server as well: the boxes it recorded are this station's to settle, as
    // those of an ended session (a database without the routine only logs it).
    try {
        std::lock_guard lock(mutex_);
        const RestauraNesteFio restaura(this);
        execute("SELECT zelor.abandona_sessao($1)", {std::to_string(pid)});
    } catch (const std::exception& e) {
        qWarning("the backend %d of an unanswered statement could not be marked as given up: %s", pid, e.what());
    }
    bool esperou = false;
    while (true) {
        bool transacaoAberta = false;
        try {
            std::lock_guard lock(mutex_);
            const RestauraNesteFio restaura(this);
            const Result r = execute(
                "SELECT pg_terminate_backend(a.pid), (a.backend_xid IS NOT NULL)::int AS aberta"
                " FROM pg_stat_activity a WHERE a.pid = $1",
                {std::to_string(pid)});
            // Gone, or without a transaction: nothing of it can still be committed or block.
            transacaoAberta = r.rowCount() > 0 && (esperou || r.value(0, 1).toInteger() == 1);
        } catch (const std::exception& e) {
            qWarning("the backend %d of an unanswered statement could not be ended: %s", pid, e.what());
            return BackendAbandonado::Falhou;
        }
        if (!transacaoAberta) {
            if (esperou) qWarning("the backend %d given up has ended: the session is restored", pid);
            int esperado = pid;
            backendAbandonado_.compare_exchange_strong(esperado, 0);
            return BackendAbandonado::Acertado;
        }
        if (!esperou)
            qWarning("the backend %d given up holds an open transaction: waiting until it has ended before the session is "
                     "restored",
                     pid);
        esperou = true;
        std::unique_lock lock(waitMutex_);
        if (waitChanged_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; }))
            return BackendAbandonado::Parada;
    }
}

void Connection::restore()
{
    if (setup_) setup_(*this);
    for (const auto& [chave, linhas] : lists_) {
        for (const ListRow& linha : linhas) {
            execute("INSERT INTO zelor.clausula_in (chave, " + linha.column + ") VALUES ($1, $2)",
                    {std::to_string(chave), linha.value});
        }
    }
}

}  // namespace zelor::db
