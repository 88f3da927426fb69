#pragma once
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class GameCustomer;

// The fourteen customer model templates ("Customer/<name>") with their animator and pictures,
// and the reaction effects ("Emotion/Emo<n>_a", "Emotion/Emo<n>_b"). Safe to call again.
void RegisterCustomerResources();

// "Customer/<name>" of every model, in model-number order.
std::vector<std::string> CustomerModelPaths();

// Scene helper for stall scenes: a spawner with `places` customer places side by side centred
// on (centerX, y), spacing apart, its spawn point to the left and exit point to the right.
// Each place is "<root>/Customers/Place<i>" with its item getter "ItemGetter" and bubble "Bubble".
GameCustomer* BuildCustomerArea(eng::Transform* parent, int places, float centerX, float y, float spacing);
