/*
 * Keeps name-to-connection pairs and name-to-connector pairs under one mutex, matched by sameName.
 * get looks up a connection first and otherwise opens one through the connector and registers it
 * with add. Every path that drops connections moves them into a local declared before the lock, so
 * they are destroyed only after the lock is released.
 */
#include "db/ConnectionRegistry.h"

#include "db/DbError.h"
#include "db/SqlParameters.h"

#include <algorithm>
#include <utility>

namespace zelor::db {

// A connection let go here may be the last reference: it is released after the registry's lock,
// because closing it waits for its reconnection worker, which may be asking the registry.
void ConnectionRegistry::add(std::string_view name, std::shared_ptr<Connection> connection)
{
    // Declared before the lock so the replaced connection is destroyed after the lock is released.
    std::shared_ptr<Connection> anterior;
    std::lock_guard lock(mutex_);
    for (auto& [n, c] : entries_) {
        if (sameName(n, name)) {
            anterior = std::exchange(c, std::move(connection));
            return;
        }
    }
    entries_.emplace_back(std::string(name), std::move(connection));
}

void ConnectionRegistry::remove(std::string_view name)
{
    // Each matching entry is moved here, not just the first, and all are destroyed once the lock
    // is gone.
    std::vector<std::pair<std::string, std::shared_ptr<Connection>>> removidas;
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (sameName(it->first, name)) {
            removidas.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<Connection> ConnectionRegistry::find(std::string_view name) const
{
    std::lock_guard lock(mutex_);
    for (const auto& [n, c] : entries_) {
        if (sameName(n, name)) return c;
    }
    return nullptr;
}

std::shared_ptr<Connection> ConnectionRegistry::get(std::string_view name)
{
    if (auto c = find(name)) return c;
    Connector connector;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [n, c] : connectors_) {
            // No break, so the last matching connector is the one used.
            if (sameName(n, name)) connector = c;
        }
    }
    if (!connector) throw DbError("Banco de dados '" + std::string(name) + "' não está conectado.");
    // Called without the registry's lock held, so the connector may itself use the registry.
    auto opened = connector();
    add(name, opened);
    return opened;
}

void ConnectionRegistry::setConnector(std::string_view name, Connector connector)
{
    std::lock_guard lock(mutex_);
    std::erase_if(connectors_, [&](const auto& e) { return sameName(e.first, name); });
    // An empty connector only clears the name's previous connector.
    if (connector) connectors_.emplace_back(std::string(name), std::move(connector));
}

void ConnectionRegistry::clear()
{
    // Swapping moves every connection into this local, so none is destroyed under the lock.
    decltype(entries_) removidas;
    std::lock_guard lock(mutex_);
    removidas.swap(entries_);
    connectors_.clear();
}

ConnectionRegistry& connections()
{
    static ConnectionRegistry registry;
    return registry;
}

}  // namespace zelor::db
