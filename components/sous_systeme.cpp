// Ce sous-système n'a pas encore de code de calcul ; ce fichier garde sa bibliothèque.
namespace {
[[maybe_unused]] constexpr int réservé = 0;
}
