#pragma once
// Recherches dans le recueil des parois du projet `RecueilParois` : chaque type de paroi,
// de fenêtre, de porte, de plancher et de plafond du projet y a une ligne (colonne 0 sa
// nature, 1 sa désignation, 2 son U en texte, 3 la surface d'une unité pour une fenêtre ou
// une porte) et il est nommé ailleurs par son texte « <désignation>, (<U> W/m².K) ».
//
// `RecueilIndexé` range une fois ces textes pour que le calcul de toutes les pièces ne
// parcoure pas le recueil à chaque ligne ; la première ligne dans l'ordre répond quand un
// texte se répète. Toutes les lignes du recueil sont rangées, les lignes vides comprises
// (le texte d'une ligne vide est « ,  ( W/m².K) »).

#include <QHash>
#include <QString>

class Grille;

// « <désignation>, (<U> W/m².K) » : le nom d'un type de paroi hors du recueil.
QString TexteTypeParoi(const QString& désignation, const QString& u);

// Natures du recueil.
namespace NaturesParoi {
inline const QString MurExtérieur = QStringLiteral("Mur Ext.");
inline const QString MurIntérieur = QStringLiteral("Mur Int.");
inline const QString MurEnterré = QStringLiteral("Mur Ent.");
inline const QString Baie = QStringLiteral("Fen. Porte et Porte-fen.");
inline const QString DébutPlancher = QStringLiteral("Plan.");
inline const QString DébutPlafond = QStringLiteral("Plaf.");
} // namespace NaturesParoi

class RecueilIndexé {
public:
    explicit RecueilIndexé(const Grille& recueil);

    // Première ligne dont le texte du type est `texte` ; -1 quand aucune.
    int ligne(const QString& texte) const { return m_lignes.value(texte, -1); }

    QString nature(int ligne) const;
    QString u(int ligne) const;
    // Nombres des cellules, « . » décimal ; une cellule vide vaut 0.
    double valeurU(int ligne) const;
    double surfaceUnitaire(int ligne) const;

private:
    const Grille& m_recueil;
    QHash<QString, int> m_lignes;
};

// `ChercheSurfaceMenuiserie` : surface d'une unité et U du type de fenêtre ou de porte
// nommé `nom`. Faux, sorties inchangées, quand le recueil ne le tient pas.
bool ChercheSurfaceMenuiserie(const RecueilIndexé& recueil, const QString& nom, double& surface, double& u);
// `ChercheUPlancher` : nature (une nature commençant par « Plan. TP » pour un plancher sur
// terre-plein) et U du type nommé `nom`. Faux, sorties inchangées, quand il manque.
bool ChercheUPlancher(const RecueilIndexé& recueil, QString& référence, const QString& nom, double& u);
// `ChercheUPlafond` : U du type nommé `nom`. Faux, sortie inchangée, quand il manque.
bool ChercheUPlafond(const RecueilIndexé& recueil, const QString& nom, double& u);
