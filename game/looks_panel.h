// The Looks panel: every upgrade of the chain as a card with its picture, name and likes
// per selfie, in a scrolling grid. Looks owned can be put on again ("Use"), the one in use
// says so, the next one is bought (and put on) with its price chip as with the upgrade
// card, or shows its price locked until the coins cover it; later ones are locked. The
// cards are the store's item views, made from the chain section's view template.
#pragma once

namespace Zorvikon {
class ObjectTemplate;
}

namespace Zorvikon::Glowpost {

struct GlowpostScene;
class Behaviour_GLP_PanelHost;

// The card of one look, 410 x 380 canvas units: what the chain section's views are made of.
ObjectTemplate LookCardTemplate();

// A "Looks" button in the panel row, opening the panel over the scene's store.
void AddLooksPanel(Behaviour_GLP_PanelHost& host, const GlowpostScene& scene);

}  // namespace Zorvikon::Glowpost
