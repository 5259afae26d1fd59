// The progression demo: a ball rolls to and fro over two pads. While it stands on the green
// pad, that pad's progression grows for free; the gold pad's grows too, but each tick costs
// coins, and the pad stops once they run short. Bars and "Lv N" texts show both, a star
// lights up over the green pad from its level 3 on, and a tap (headless: one every 20
// moves) adds coins. Both totals, the star and the coins are kept across runs.
#pragma once

#include "demos/demo.h"
#include "engine/handle.h"

namespace Zorvikon {
class GameManager;
class Object;
namespace Progression {
class Behaviour_OnProgressionLevel;
class Behaviour_Progression;
class Behaviour_ProgressionTrigger;
}  // namespace Progression
}  // namespace Zorvikon

namespace Zorvikon::Demos {

class ProgressionDemo final : public Demo {
public:
    static constexpr float kCoinsPerTap = 30.0f;

    void Build(Engine& engine) override;
    Color Background() const override;
    // Both totals and levels, the coins, whether the paid pad runs and the star shows.
    nlohmann::json Summary() const override;
    void ScriptFrame(Engine& engine, int frame, int cadence) override;

    const Handle<Progression::Behaviour_Progression>& freeXp() const { return freeXp_; }
    const Handle<Progression::Behaviour_Progression>& paidXp() const { return paidXp_; }
    const Handle<Progression::Behaviour_ProgressionTrigger>& paidPad() const { return paidPad_; }
    const Handle<GameManager>& game() const { return game_; }
    const Handle<Object>& star() const { return star_; }
    const Handle<Object>& ball() const { return ball_; }

private:
    Handle<GameManager> game_;
    Handle<Progression::Behaviour_Progression> freeXp_;
    Handle<Progression::Behaviour_Progression> paidXp_;
    Handle<Progression::Behaviour_ProgressionTrigger> paidPad_;
    Handle<Object> star_;
    Handle<Object> ball_;
};

}  // namespace Zorvikon::Demos
