#pragma once

#include <QAbstractItemModelTester>

#include <memory>
#include <string>
#include <vector>

namespace tukan::test {

// Keeps QAbstractItemModelTester on a model for as long as it lives and
// collects what the tester finds wrong, for a test to assert empty.
class ModelCheck {
public:
    explicit ModelCheck(QAbstractItemModel* model) {
        Complaints().clear();
        previous_ = qInstallMessageHandler(&Collect);
        tester_ = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelCheck() {
        tester_.reset();
        qInstallMessageHandler(previous_);
    }
    ModelCheck(const ModelCheck&) = delete;
    ModelCheck& operator=(const ModelCheck&) = delete;

    static std::vector<std::string>& Complaints() {
        static std::vector<std::string> complaints;
        return complaints;
    }

private:
    static void Collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (context.category && std::string(context.category) == "qt.modeltest") {
            Complaints().push_back(message.toStdString());
        }
    }

    std::unique_ptr<QAbstractItemModelTester> tester_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace tukan::test
