#pragma once

#include "db/Connection.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zelor::db {

// The name of the module's database: every statement of the station runs on it unless a
// routine names another one.
inline constexpr std::string_view kDataBase = "Data_Base";

// Named connections ("Data_Base", the label generator's own session, the private connections of
// the password dialogs). Names compare without regard to case.
class ConnectionRegistry {
public:
    // Adds or replaces the connection registered under that name.
    void add(std::string_view name, std::shared_ptr<Connection> connection);
    void remove(std::string_view name);
    std::shared_ptr<Connection> find(std::string_view name) const;
    // Like find, but a missing name is an error naming it.
    std::shared_ptr<Connection> get(std::string_view name) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::shared_ptr<Connection>>> entries_;
};

// The module-wide registry.
ConnectionRegistry& connections();

}  // namespace zelor::db
