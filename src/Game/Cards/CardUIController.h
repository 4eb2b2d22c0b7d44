#pragma once

#include "Game/Cards/GridScale.h"
#include "ZorvanPlugins/Events/LevelEvents.h"

namespace zorvan {

/// The board: eight rows of six cards, of which a layout picks those that the scene's one deal goes to. It moves its
/// parent so that they lie in the middle.
class CardUIController : public Component {
public:
    static constexpr int Rows = 8, Columns = 6;

    Handle<GridScale> gridScale;

    /// The plainest layout for so many pairs, for when the settings have none.
    static LevelDesign CentredLayout(int pairs);

    /// Finds the cards below its object.
    virtual void InitializeGrid();
    /// Takes the records out of `deal`.
    virtual void Initilize(GEvent_InitLevel& deal);

    void OnWake() override;
    void OnDisable() override;

protected:
    /// Gives `card` the first record that is left, or hides it.
    static void DealTo(Card& card, GEvent_InitLevel& deal);

private:
    static LevelDesign ChooseLayout(int pairs);
    void Centre(const LevelDesign& layout);

    CardsByCell cards;
};

/// The arcade's board: every deal goes to all of its cards, in order.
class ArcadeCardUIController : public CardUIController {
public:
    void InitializeGrid() override;
    void Initilize(GEvent_InitLevel& deal) override;

private:
    std::vector<Handle<Card>> childrens;
};

}  // namespace zorvan
