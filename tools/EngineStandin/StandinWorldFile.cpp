/*
 * Turns a world's name or path into one whole JSON object. load() tells a name from a path and
 * maps a name to a file in the resources; loadFile() reads that file and follows its "basedOn"
 * link down to a world without one, merging on the way back up. The two name conversions undo each
 * other for the built-in files, so what builtInNames() lists can be given to load().
 */
#include "tools/EngineStandin/StandinWorldFile.h"

#include "tools/EngineStandin/StandinJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace LumoraStandin::StandinWorldFile {

namespace {

const QString kBasedOn = QStringLiteral("basedOn");
const QString kDemoName = QStringLiteral("demo");
const QString kDemoFile = QStringLiteral("DemoWorld");
// Overlays of overlays are fine; a longer chain is a loop.
constexpr int kDeepestOverlay = 8;

bool isName(const QString &nameOrPath)
{
    return !nameOrPath.contains(QLatin1Char('/')) && !nameOrPath.endsWith(QStringLiteral(".json"));
}

// "first-run" is FirstRun.json; the demo world keeps its own file name.
QString fileOfName(const QString &name)
{
    if (name == kDemoName)
        return kDemoFile;
    QString file;
    for (const QString &word : name.split(QLatin1Char('-'), Qt::SkipEmptyParts))
        file += word.left(1).toUpper() + word.mid(1);
    return file;
}

QString nameOfFile(const QString &baseName)
{
    if (baseName == kDemoFile)
        return kDemoName;
    QString name;
    for (const QChar character : baseName) {
        // "FirstRun" becomes "first-run": the hyphen goes before each capital but the first.
        if (character.isUpper() && !name.isEmpty())
            name += QLatin1Char('-');
        name += character.toLower();
    }
    return name;
}

QJsonObject loadFile(const QString &path, int depth)
{
    // The first file has depth 0, so eight links are followed and the ninth throws. A file based
    // on itself ends here too.
    if (depth > kDeepestOverlay)
        throw std::runtime_error("the overlays of " + path.toStdString() + " never reach a whole world");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the world " + path.toStdString());
    std::optional<QJsonObject> world = StandinJson::parseObject(file.readAll());
    if (!world)
        throw std::runtime_error("the world " + path.toStdString() + " is not a JSON object");
    // Taken out, not just read, so that the key does not reach the merged world.
    const QJsonValue basedOn = world->take(kBasedOn);
    // Undefined means the key is absent; an explicit null goes on to the type check and throws.
    if (basedOn.isUndefined())
        return *world;
    if (!basedOn.isString())
        throw std::runtime_error("\"basedOn\" of " + path.toStdString() + " is no file name");
    QJsonObject whole = loadFile(QFileInfo(path).dir().filePath(basedOn.toString()), depth + 1);
    // Only top-level keys are replaced, never merged: {"b": {"x": 5}} over {"b": {"x": 1, "y": 2}}
    // loses "y".
    for (auto entry = world->begin(); entry != world->end(); ++entry)
        whole.insert(entry.key(), entry.value());
    return whole;
}

} // namespace

QStringList builtInNames()
{
    QStringList names;
    for (const QFileInfo &entry : QDir(QString::fromLatin1(kBuiltInFolder)).entryInfoList({QStringLiteral("*.json")}))
        names << nameOfFile(entry.completeBaseName());
    return names;
}

QJsonObject load(const QString &nameOrPath)
{
    if (!isName(nameOrPath))
        return loadFile(nameOrPath, 0);
    const QString path = QStringLiteral("%1/%2.json").arg(QString::fromLatin1(kBuiltInFolder), fileOfName(nameOrPath));
    if (!QFileInfo::exists(path))
        throw std::runtime_error("no world named " + nameOrPath.toStdString() +
                                 "; built in: " + builtInNames().join(QStringLiteral(", ")).toStdString());
    return loadFile(path, 0);
}

} // namespace LumoraStandin::StandinWorldFile
