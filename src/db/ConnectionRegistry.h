#pragma once

#include "db/Connection.h"

#include <functional>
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
    // Like find; a missing name is opened by its connector when it has one, otherwise it is an
    // error naming it.
    std::shared_ptr<Connection> get(std::string_view name);
    // How a name that is not connected opens a connection of its own when a statement needs it.
    using Connector = std::function<std::shared_ptr<Connection>()>;
    void setConnector(std::string_view name, Connector connector);
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::shared_ptr<Connection>>> entries_;
    std::vector<std::pair<std::string, Connector>> connectors_;
};

// The module-wide registry.
ConnectionRegistry& connections();

}  // namespace zelor::db
