#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace crmapp {

// The activities filed under a CRM document (a sales opportunity, a service call), read-only,
// with the button that adds one; a double-click on an activity opens it in an activity window
// of its own.
class ActivityList : public QWidget {
    Q_OBJECT
public:
    using Key = std::function<QString()>;
    ActivityList(QString parentType, Key key, const QString &buttonName, const QString &caption,
                 QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QPushButton &addButton() const { return *m_add; }
    const QString &parentType() const { return m_parentType; }

    // Lists the activities of the document shown; without a number the list stays.
    void load();

private:
    QString m_parentType;
    Key m_key;
    qe::widgets::Grid *m_grid;
    QPushButton *m_add;
};

} // namespace crmapp
