#pragma once
// Libellés (colonne 6) que les modèles de blocs posent et que le calcul, l'aide et
// l'éditeur de la feuille des coefficients U reconnaissent. Textes exacts, espaces
// comprises.

#include <QString>

namespace Libellé {
// Planchers sur terre-plein et de sous-sol chauffé.
inline const QString SortieSol = QStringLiteral("Résistance de sortie contact avec le sol");
inline const QString EntréeSol = QStringLiteral("Résistance d'entrée contact avec le sol");
// Deux espaces après « Résistance » : la ligne ne ferme pas le bloc.
inline const QString EntréeSolPériphérique = QStringLiteral("Résistance  d'entrée contact avec le sol");
inline const QString AirePlancher = QStringLiteral("Aire du plancher en contact avec le sol");
inline const QString PérimètrePlancher = QStringLiteral("Périmètre du plancher mesuré côté int.");
inline const QString ÉpaisseurMur = QStringLiteral("Epai. mur sup., toutes couches comprises");
inline const QString ConductivitéSol = QStringLiteral("Conductivité thermique du sol non gelé");
inline const QString Profondeur = QStringLiteral("Profondeur d'assise du plancher par rapport au sol environnant");
inline const QString CompositionPlancher = QStringLiteral("Composition du plancher en partie courante");
inline const QString NatureIsolationHorizontale = QStringLiteral("Nature de l'isolation périphérique horizontale");
inline const QString NatureIsolationVerticale = QStringLiteral("Nature de l'isolation périphérique verticale");
inline const QString LargeurIsolationHorizontale = QStringLiteral("Largeur de l'isolation périphérique horizontale");
inline const QString HauteurIsolationVerticale = QStringLiteral("Hauteur de l'isolation périphérique verticale");
// Mur enterré : sur la ligne de résultat, la profondeur moyenne en colonne 7.
inline const QString ProfondeurMoyenne = QStringLiteral("Profondeur moyenne au-dessous du sol");
// Ligne de résultat d'une paroi opaque : le déphasage.
inline const QString Déphasage = QStringLiteral("Déphasage thermique de la paroi : ");
inline const QString DéphasageNonDéterminé = QStringLiteral("Non déterminé");
// Fenêtres et portes.
inline const QString ProfilsMenuiserie = QStringLiteral("Coefficient des profils de menuiserie (Uf) :");
inline const QString SurfaceMenuiserie = QStringLiteral("Surface de menuiserie (m²) :");
inline const QString CoefficientVitrage = QStringLiteral("Coefficient surfacique du vitrage (Ug) :");
inline const QString SurfaceVitrage = QStringLiteral("Surface de vitrage (m²) : ");
inline const QString LinéiqueVitrage = QStringLiteral("Coefficient linéique du vitrage (psi-g) :");
inline const QString LiaisonVitrage = QStringLiteral("Longueur de liaison vit. men. (m) :");
inline const QString CoefficientImposte = QStringLiteral("Coefficient surfacique de l'imposte (Up) :");
inline const QString SurfaceImposte = QStringLiteral("Surface vitrée en imposte (m²) : ");
inline const QString LinéiqueImposte = QStringLiteral("Coefficient linéique de l'imposte (psi-p) :");
inline const QString LiaisonImposte = QStringLiteral("Longueur de liaison men. imp. (m) :");
inline const QString CoefficientAllège = QStringLiteral("Coefficient surfacique de l'allège (Up) :");
inline const QString SurfaceAllège = QStringLiteral("Surface vitrée en allège (m²) : ");
inline const QString LinéiqueAllège = QStringLiteral("Coefficient linéique de l'allège (psi-p) :");
inline const QString LiaisonAllège = QStringLiteral("Longueur de liaison men. allè. (m) :");
inline const QString RésistanceVolets = QStringLiteral("Résistance additionnelle volets (R) :");
inline const QString CoefficientCoffre = QStringLiteral("Coefficient surfacique du coffre (Uc) :");
inline const QString SurfaceCoffre = QStringLiteral("Surface du coffre (m²) :");
inline const QString RésultatFenêtre = QStringLiteral("Coefficients de la fenêtre (Uw) et (Uwf) :");
} // namespace Libellé
