#include "db/Transaction.h"

namespace zelor::db {

Transaction::Transaction(std::shared_ptr<Connection> connection)
    : connection_(std::move(connection)), lease_(connection_->lease())
{
    connection_->run("BEGIN");
}

Transaction::~Transaction()
{
    if (done_) return;
    try {
        connection_->run("ROLLBACK");
    } catch (...) {
        // A rollback that fails (connection lost) leaves nothing to undo: the server has already
        // discarded the transaction. A destructor must not throw.
    }
}

void Transaction::commit()
{
    connection_->run("COMMIT");
    done_ = true;
}

}  // namespace zelor::db
