#pragma once

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace DevBackend {

/// The one SQLite connection, with the tables in place. Values reach a statement as bound parameters only.
/// Not thread-safe: the Service runs one call at a time.
class Database {
public:
    /// An empty path opens a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Keeps all that `work` changed or, when it throws, none of it. May be nested; the outermost one commits.
    void Atomically(const std::function<void()>& work);

    /// A statement to step through.
    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(connection_, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// Runs a change and answers the number of rows that it touched.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    /// The first column of the first row, if there is a row.
    template <class T, class... Values>
    std::optional<T> Find(const char* sql, const Values&... values) {
        SQLite::Statement statement = Query(sql, values...);
        if (!statement.executeStep())
            return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>)
            return statement.getColumn(0).getString();
        else
            return static_cast<T>(statement.getColumn(0).getInt64());
    }

private:
    SQLite::Database connection_;
};

} // namespace DevBackend
