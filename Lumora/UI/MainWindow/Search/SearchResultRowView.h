#pragma once

#include "Lumora/UI/MainWindow/Search/SearchResultRowContent.h"
#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"

#include <QWidget>

#include <optional>

namespace Lumora {

class AppearanceProviding;
class LumoraLocalizable;

// One search result on its own: the row the results list paints, as a widget that shows its
// hover. It has no action: the sheet makes the row a button.
class SearchResultRowView final : public QWidget {
    Q_OBJECT

public:
    SearchResultRowView(const UISearchResponse &file, bool opensLocally, std::optional<bool> isSynchroPaused,
                        const LumoraLocalizable &texts, const AppearanceProviding &appearance,
                        QWidget *parent = nullptr);

    bool isHovered() const { return m_isHovered; }
    const SearchResultRowContent &content() const { return m_content; }
    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovered(bool hovered);

    const AppearanceProviding &m_appearance;
    UISearchResponse m_file;
    SearchResultRowContent m_content;
    bool m_isHovered = false;
};

} // namespace Lumora
