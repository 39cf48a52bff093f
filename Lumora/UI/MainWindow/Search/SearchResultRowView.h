#pragma once

#include "Lumora/UI/MainWindow/Search/SearchResultRowContent.h"
#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace Lumora {

class AppearanceProviding;
class LumoraLocalizable;

// One search result: the file-type icon, the name over its folder, date and size, and an
// arrow when choosing it opens the browser. It has no action: the sheet makes the row a button.
class SearchResultRowView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int iconSize = 16;

    SearchResultRowView(const UISearchResponse &file, bool opensLocally, std::optional<bool> isSynchroPaused,
                        const LumoraLocalizable &texts, const AppearanceProviding &appearance,
                        QWidget *parent = nullptr);

    bool isHovered() const { return m_isHovered; }
    const SearchResultRowContent &content() const { return m_content; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovered(bool hovered);

    const AppearanceProviding &m_appearance;
    SearchResultRowContent m_content;
    bool m_isHovered = false;
};

} // namespace Lumora
