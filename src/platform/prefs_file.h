/// The files behind the preference store: the SQLite database, its last good copy, and the lock on their folder.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/prefs.h"

namespace platform::prefs {

using Keys = std::set<std::string, std::less<>>;

class File {
public:
    /// Locks the folder; throws when another process has it.
    explicit File(const files::Path& folder);
    ~File();

    /// Opens the database and returns what it holds, recovering from damage on the way.
    Values load();

    /// Stores these keys as they stand in `values`, deleting those that it lacks, in one transaction. Throws on
    /// failure.
    void write(const Keys& keys, const Values& values);

    /// Replaces the last good copy. It is made from memory, so damage to the database cannot spread to it.
    void write_copy(const Values& values) const;

private:
    class Lock;
    class Database;

    bool try_load(Values& values);
    void set_aside() const;

    files::Path path_, copy_path_;
    std::unique_ptr<Lock> lock_;
    std::unique_ptr<Database> database_;
};

}  // namespace platform::prefs
