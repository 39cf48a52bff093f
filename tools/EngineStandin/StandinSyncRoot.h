#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace LumoraStandin {

// The folder the worlds' local folders live in. A world names its synchronisations' folders
// relative to it, and the stand-in creates them, with the files the world mentions, so that the
// front end's "open", "reveal" and "copy path" reach real folders. The stand-in creates nothing
// outside it.
class StandinSyncRoot {
public:
    // Creates the folder when missing. Throws std::runtime_error when it cannot.
    explicit StandinSyncRoot(const QString &path);

    const QString &path() const { return m_path; }

    // Whether the cleaned path is the folder or lies in it.
    static bool isWithin(const QString &path, const QString &folder);

    // A relative path placed in the root; an absolute one as it stands, cleaned.
    QString resolve(const QString &path) const;
    bool contains(const QString &absolutePath) const;
    // Creates the folder and its parents, when they lie in the root.
    void createFolder(const QString &absolutePath) const;
    // Creates a small file and its folders, when it lies in the root and is missing.
    void createFile(const QString &absolutePath) const;

    // Whether a local folder may hold a new synchronisation: an absolute path, nested in no
    // synchronised folder either way, that is missing or an empty folder.
    static bool isFreeForNewSync(const QString &path, const QStringList &synchronisedFolders);
    // A folder in the root named after the last part of basePath, numbered "(2)", "(3)"… when
    // that one is not free; none when no number up to a bound is.
    std::optional<QString> freeFolderFor(const QString &basePath, const QStringList &synchronisedFolders) const;

private:
    QString m_path;
};

} // namespace LumoraStandin
