/*
 * Queues questions and notices and shows the front one through the bound properties, which change
 * only when the front entry does or the queue runs empty.
 */
#include "platform/accounts/SignInPrompt.h"

namespace wrenfall {

void SignInPrompt::AskToSignIn(const QString& serviceName, std::function<void(bool)> answer)
{
    waiting.push_back({u"StandInSignInQuestion"_s, serviceName, std::move(answer)});
    ShowFirst();
}

void SignInPrompt::ExplainMissingScreen(const QString& serviceName)
{
    // The null answer is what marks a notice.
    waiting.push_back({u"StandInHasNoScreen"_s, serviceName, nullptr});
    ShowFirst();
}

void SignInPrompt::Close(bool accepted)
{
    if (waiting.empty())
        return;
    // Taken out before the pop destroys its entry, and called last, because it may queue another
    // question.
    const auto answer = std::move(waiting.front().Answer);
    waiting.pop_front();
    ShowFirst();
    if (answer)
        answer(accepted);
}

void SignInPrompt::ShowFirst()
{
    if (!waiting.empty()) {
        Phrase = waiting.front().Phrase;
        ServiceName = waiting.front().ServiceName;
        IsQuestion = waiting.front().Answer != nullptr;
    }
    IsPending = !waiting.empty();
}

} // namespace wrenfall

#include "moc_SignInPrompt.cpp"
