#pragma once

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FolderChooser.h"

#include <QDir>

#include <vector>

namespace LumoraTest {

// A folder chooser the test answers: each opening is kept until the test picks a folder for it
// or makes it fail, in any order.
class FakeFolderChooser final : public Lumora::FolderChooser {
public:
    void chooseFolder(QWidget *, Answer answer) override { pending.push_back(std::move(answer)); }

    // Answers the opening at `index` (the latest when negative) with a local folder.
    void choose(const QString &path, int index = -1) { at(index)(QUrl::fromLocalFile(path)); }
    void fail(int index = -1) { at(index)(std::nullopt); }
    int openings() const { return int(pending.size()); }

    std::vector<Answer> pending;

private:
    Answer &at(int index) { return pending.at(index < 0 ? pending.size() - 1 : std::size_t(index)); }
};

} // namespace LumoraTest
