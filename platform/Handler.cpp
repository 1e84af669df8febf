/*
 * Builds and shows the text of a failure for a handler. The overloads without a Failure take the
 * one being handled from CurrentFailure, so they belong inside a catch block.
 */
#include "platform/Handler.h"

#include "platform/Tr.h"
namespace tukan {

std::string Handler::Message(const Failure& f, std::initializer_list<long long> extras, const std::string& tail) const {
    // The closing is left empty here because the extras, each after a "-", must come between the
    // step and `tail`.
    std::string s = ErrorMessage(prefix_, f, {step_}, "");
    for (long long x : extras) s += "-" + SignedNumber(x);
    return s + tail;
}

std::string Handler::Message(std::initializer_list<long long> extras, const std::string& tail) const {
    return Message(CurrentFailure(), extras, tail);
}

void Handler::Report(const Failure& f, std::initializer_list<long long> extras, const std::string& tail) const {
    Tell(prompt_, Message(f, extras, tail));
}

void Handler::Report(std::initializer_list<long long> extras, const std::string& tail) const {
    Report(CurrentFailure(), extras, tail);
}

void Handler::ReportAskingToGoOn(std::initializer_list<long long> extras, const std::string& tail, Icon icon) const {
    Answer a = prompt_.Message(Message(CurrentFailure(), extras, tail), Tr("Platform", "Tukan Error"), Buttons::YesNo, icon);
    if (a == Answer::No) prompt_.EndProgram();
}

} // namespace tukan
