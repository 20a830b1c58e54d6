#pragma once
// La boîte flottante de l'angle et de la longueur (`Text2`) en Qt : un `QLineEdit` posé
// sur le canevas, qui montre la boîte de l'éditeur (texte, sélection, place, taille) et
// passe ses touches à l'éditeur, qui seul change son texte. Un clic choisit le champ cliqué.
// Le bouton droit ne montre jamais de menu contextuel : il cache la boîte et rend le focus
// au canevas.

#include <QObject>

#include <functional>

class QLineEdit;
class SessionÉditeur;
struct BoîteFlottante;

class SaisieFlottanteQt : public QObject {
    Q_OBJECT
public:
    // `aprèsÉvénement` est appelé après chaque événement transmis à l'éditeur (la fenêtre
    // se règle alors sur son état).
    SaisieFlottanteQt(QLineEdit* boîte, SessionÉditeur& éditeur, std::function<void()> aprèsÉvénement);

    // Règle le contrôle sur la boîte de l'éditeur.
    void montre(const BoîteFlottante& boîte);

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    QLineEdit* m_boîte;
    SessionÉditeur& m_éditeur;
    std::function<void()> m_après;
    bool m_réglage = false;
};
