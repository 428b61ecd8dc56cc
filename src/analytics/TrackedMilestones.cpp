#include "analytics/StandardEvents.h"
#include "analytics/TrackingManager.h"
#include "config/Constants.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

#include <array>
#include <cmath>

namespace wrenfall {
namespace {

const QString ACTIVATION_KEY = u"ActivationComponent"_s;
const QString FIRST_DAY_KEY = u"FirstDayElapsedTime"_s;
constexpr double DAY_SECONDS = 86400;

/// Seconds of play: every 10 up to a minute, every 30 up to five minutes, and every 60 up to half an hour.
constexpr auto FIRST_DAY_TRACKING_STEPS = [] {
    std::array<int, 40> marks{};
    for (std::size_t index = 1; index < marks.size(); ++index) {
        const int last = marks[index - 1];
        marks[index] = last + (last < 60 ? 10 : last < 300 ? 30 : 60);
    }
    return marks;
}();
static_assert(FIRST_DAY_TRACKING_STEPS.back() == 1800);

/// Reported once, when the last of its components is reached.
struct Milestone {
    int Components;
    QString HubEvent;
    QString AppEvent;
    EventParameters AppEventParameters;
    QString AnalyticsEvent;
};

std::array<Milestone, 4> Milestones()
{
    using enum TrackingManager::ActivationComponent;
    constexpr int activated = TutorialCompleted | VideoWatched;
    const EventParameters success{{u"fb_success"_s, 1}};
    const EventParameters registration{{u"fb_registration_method"_s, u"default"_s}};
    const EventParameters checkout{{u"fb_content_id"_s, u"default"_s},
                                   {u"fb_content_type"_s, u"default"_s},
                                   {u"fb_num_items"_s, 1},
                                   {u"fb_payment_info_available"_s, 1},
                                   {u"fb_currency"_s, u"USD"_s}};
    return {{
        {TutorialCompleted, u"TutorialCompleted"_s, u"fb_mobile_tutorial_completion"_s, success,
         StandardEvents::TUTORIAL_COMPLETE},
        {activated, u"UserActivated"_s, u"fb_mobile_complete_registration"_s, registration,
         StandardEvents::GENERATE_LEAD},
        {activated | SecondDay, u"ActivatedUserRetained"_s, u"fb_mobile_add_payment_info"_s, success,
         StandardEvents::ADD_TO_CART},
        {activated | SecondDay | TenVideosWatched | FifthDay, u"ActivatedUserHooked"_s,
         u"fb_mobile_initiated_checkout"_s, checkout, StandardEvents::BEGIN_CHECKOUT},
    }};
}

} // namespace

void TrackingManager::SetActivationComponent(ActivationComponent component)
{
    const int stored = Preferences::Instance->GetInt(ACTIVATION_KEY);
    if (stored & component)
        return;
    const int reached = stored | component;
    for (const Milestone& milestone : Milestones()) {
        if ((milestone.Components & component) && (reached & milestone.Components) == milestone.Components) {
            TrackVessahubEvent(milestone.HubEvent);
            services->AppEvents.LogAppEvent(milestone.AppEvent, milestone.AppEventParameters);
            SendToAnalytics(milestone.AnalyticsEvent);
        }
    }
    // Stored last, so that a milestone that could not be sent is tried again.
    Preferences::Instance->SetInt(ACTIVATION_KEY, reached);
}

bool TrackingManager::IsFirstDay() const { return host->UnbiasedSeconds() < DAY_SECONDS; }

void TrackingManager::UpdateFirstDayTracking(float deltaSeconds)
{
    if (!services || firstDayTimeIndex >= FIRST_DAY_TRACKING_STEPS.size() || !IsFirstDay())
        return;
    // The count is kept here between frames and reaches the preference once a second of play and with every step; it
    // is taken from there only when another hand has stored another count, as at the start of a session.
    Preferences& preferences = *Preferences::Instance;
    if (preferences.Changes() != firstDayPreferences) {
        if (const float stored = preferences.GetFloat(FIRST_DAY_KEY); stored != firstDayStored) {
            firstDaySeconds = firstDayStored = stored;
            // A step that the stored count has passed was sent when it was passed, in this session or an earlier one.
            while (firstDayTimeIndex < FIRST_DAY_TRACKING_STEPS.size()
                   && stored > static_cast<float>(FIRST_DAY_TRACKING_STEPS[firstDayTimeIndex]))
                ++firstDayTimeIndex;
        }
    }
    const float before = std::exchange(firstDaySeconds, firstDaySeconds + deltaSeconds);
    bool stepped = false;
    for (; firstDayTimeIndex < FIRST_DAY_TRACKING_STEPS.size()
         && firstDaySeconds > static_cast<float>(FIRST_DAY_TRACKING_STEPS[firstDayTimeIndex]);
         ++firstDayTimeIndex) {
        const int mark = FIRST_DAY_TRACKING_STEPS[firstDayTimeIndex];
        const QString name = u"FirstSessionStep"_s + ToText(mark).rightJustified(4, u'0');
        TrackEvent(name);
        const QString attributed = Constants::Instance->GetRemoteString(u"FirstSessionTenjinEvents"_s, true, false);
        if (attributed.split(u',').contains(ToText(mark)))
            TrackAttributionEvent(u"first_session_step"_s, ToText(mark));
        Log::Info(u"FirstDayTracking "_s + name);
        stepped = true;
    }
    if (stepped || std::floor(before) != std::floor(firstDaySeconds) || !preferences.HasKey(FIRST_DAY_KEY)) {
        preferences.SetFloat(FIRST_DAY_KEY, firstDaySeconds);
        firstDayStored = preferences.GetFloat(FIRST_DAY_KEY);
    }
    firstDayPreferences = preferences.Changes();
}

} // namespace wrenfall
