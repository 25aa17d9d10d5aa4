#pragma once

#include "db/Connection.h"

#include <memory>

namespace zelor::db {

// A transaction on a connection, held as one unit of work: BEGIN now, COMMIT on commit(),
// ROLLBACK when it ends without a commit (also when an error unwinds it).
class Transaction {
public:
    explicit Transaction(std::shared_ptr<Connection> connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    std::shared_ptr<Connection> connection_;
    Connection::Lease lease_;
    bool done_ = false;
};

}  // namespace zelor::db
