#include <QAbstractItemModelTester>
#include <QAbstractListModel>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A list whose rows claim a check state no check box has: a fault the model tester reports.
class WrongCheckStateModel final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        return role == Qt::CheckStateRole ? QVariant(7) : QVariant(QStringLiteral("row"));
    }
};

} // namespace

TEST(ModelTesterWarningTest, AModelTheTesterFaultsFailsTheRunningTest)
{
    WrongCheckStateModel model;
    EXPECT_NONFATAL_FAILURE(
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning),
        "QAbstractItemModelTester");
}
