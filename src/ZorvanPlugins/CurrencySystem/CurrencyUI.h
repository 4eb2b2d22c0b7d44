#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"
#include "ZorvanPlugins/Resolution/Orientation.h"

namespace zorvan {

class SizeFitter;
class Text;

/// The number of one currency on the screen. While enabled it is listed under its key and its orientation. All counters
/// of a key share the value that the player last saw, and start from that, not from the balance.
class CurrencyUI : public Component {
public:
    using List = std::vector<Handle<CurrencyUI>>;

    Orientation thisInstanceOrientation = Orientation::Portrait;
    /// The currency's key.
    std::string Type;
    Handle<Text> CurrencyCoin;
    /// Off: it is not listed.
    bool isSingleton = true;
    Handle<SceneObject> _AnimationTarget;

    /// The counter that was listed last, or null. There is no current orientation without a `ResolutionChecker`.
    static CurrencyUI* GetInstance(const std::string& type);
    static CurrencyUI* GetInstance(Orientation orientation, const std::string& type);
    static CurrencyUI* GetPortraitInstance(const std::string& type) { return GetInstance(Orientation::Portrait, type); }
    static CurrencyUI* GetLandscapeInstance(const std::string& type) {
        return GetInstance(Orientation::Landscape, type);
    }
    /// Null instead of an empty list.
    static const List* GetInstanceList(const std::string& type);
    static const List* GetInstanceList(Orientation orientation, const std::string& type);
    static const List* GetPortraitList(const std::string& type) { return GetInstanceList(Orientation::Portrait, type); }
    static const List* GetLandscapeList(const std::string& type) {
        return GetInstanceList(Orientation::Landscape, type);
    }
    /// On each counter of the key for the current orientation.
    static void DoForeach(const std::string& type, const std::function<void(CurrencyUI&)>& action);
    /// Counts every listed counter up to its balance, and calls back when all have arrived.
    static void UpdateAndAnimate_AllInstances(float AnimateTime, Action callback = {});

    static void _Register(CurrencyUI& thisInstance, Orientation orientation, const std::string& type);
    static void _UnRegister(CurrencyUI& thisInstance, Orientation orientation, const std::string& type);

    /// The value that its key last showed; at first the balance.
    int Current_Currency() const;
    void SetCurrent_Currency(int value) { _currentValue[Type] = value; }
    /// What flying coins aim at.
    Rect& AnimationTarget() const;

    /// Writes the text and no more.
    virtual void ChangeText(int value);
    void UpdateCurrency(int value);
    /// Shows the balance. Count-ups of the key, whose targets are older, end and call back.
    void InstantUpdate();
    /// Counts to the balance as it is now. A count-up that this replaces never calls back.
    void UpdateAndAnimate(float AnimateTime, Action callback = {});

    void OnEnable() override;
    void OnDisable() override;

private:
    using Registry = SerializableDictionary<std::string, List>;

    static Registry& RegistryFor(Orientation orientation);
    static List AllListed();
    int Balance() const;
    Routine CountUp(float seconds, Action callback);

    static inline Registry _instance_portrait, _instance_landscape;
    static inline std::map<std::string, int> _currentValue;

    RoutineHandle UpdateAndAnimateCor;
    /// The count-up is to end without writing again.
    bool ForceStop = false;
};

/// A counter whose box grows with its number up to some digits, and then keeps one width.
class CurrencyUI_ManagedOverflow : public CurrencyUI {
public:
    float MaxChildWidth = 285;
    int MaxDigits = 5;
    Handle<SizeFitter> myContentFitter;
    /// The number's box.
    Handle<SceneObject> ChildRT;

    void ChangeText(int value) override;

private:
    int oldDigits = -1;
};

}  // namespace zorvan
