#pragma once

#include <stdexcept>
#include <string>

namespace zelor::db {

// A failure of the database layer. what() is the server's own message text (its primary
// message), as the error dialog hands it to the server's operator-text routine; serverText()
// keeps everything the server said (severity, detail, hint, context) and statement() the SQL
// that failed, for the technical information and the logs.
class DbError : public std::runtime_error {
public:
    explicit DbError(const std::string& message, std::string sqlState = {},
                     std::string serverText = {}, std::string statement = {})
        : std::runtime_error(message),
          sqlState_(std::move(sqlState)),
          serverText_(serverText.empty() ? message : std::move(serverText)),
          statement_(std::move(statement))
    {
    }

    const std::string& sqlState() const { return sqlState_; }
    // The session was lost (the server went away, restarted or ended it) or is being
    // reconnected: the statement did not run on a live session. Carried as SQLSTATE class 08.
    bool connectionLost() const { return sqlState_ == kConnectionFailure || sqlState_ == kConnectionDoesNotExist; }
    static constexpr const char* kConnectionFailure = "08006";
    static constexpr const char* kConnectionDoesNotExist = "08003";
    // A write on a server that is read-only (a standby, or a primary being demoted).
    static constexpr const char* kReadOnlyTransaction = "25006";
    const std::string& serverText() const { return serverText_; }
    const std::string& statement() const { return statement_; }

private:
    std::string sqlState_;
    std::string serverText_;
    std::string statement_;
};

}  // namespace zelor::db
