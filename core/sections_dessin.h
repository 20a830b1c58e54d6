#pragma once
// Écriture et lecture d'une section du fichier de dessin. Le fichier est positionnel :
// chaque sous-système écrit et relit ses propres sections avec ces deux outils, et le
// fichier de dessin (mainwindow/fichier_dessin.h) ne fait que les mettre dans leur ordre.
//
// - Une valeur (élément d'un tableau du plan qui tient un nombre, un texte ou rien)
//   s'écrit sous sa forme : nombre nu, texte entre guillemets, ligne vide.
// - Dans tout texte, le guillemet s'écrit « $$$ » et se relit en guillemet, comme dans
//   les fichiers de grille ; un texte qui tient lui-même « $$$ » s'écrit de la façon
//   fidèle, marquée (core/fichier_texte.h, `ÉcritureSéquentielle::texteTapé`) : tout texte
//   se relit tel qu'il a été tapé, et un dessin d'avant se relit comme avant.
// - Les formats de cellule y ont la forme du dessin : taille en simple précision,
//   alignement 16 bits, couleurs avec ou sans signe, guillemets de la police écrits
//   « $$$ ».
//
// Le lecteur nomme l'élément en cours dans ses messages : chaque section donne son lieu
// par une fonction qui le met en mots et jusqu'à trois nombres, mis en mots seulement en
// cas d'échec.

#include "core/fichier_texte.h"
#include "core/format_cellule_fichier.h"
#include "core/lecture_verifiee.h"
#include "core/valeur.h"

#include <QString>

#include <functional>

class Grille;

// Forme des formats de cellule dans le fichier de dessin.
const FormeFormatCellule& FormeFormatDessin();

class ÉcrivainDessin {
public:
    explicit ÉcrivainDessin(ÉcritureSéquentielle::Forme forme = ÉcritureSéquentielle::Forme::Octets)
        : m_e(forme)
    {
    }

    void texte(const QString& t);
    void entier(qint64 n);
    void nombre(double v);
    void simple(float v);
    void booléen(bool b);
    void vide();
    void deuxEntiers(qint64 a, qint64 b);
    void valeur(const Valeur& v);
    void format(const FormatCellule& f);
    // Grille avec formats : taille (lignes puis colonnes, sur deux lignes ou sur une seule
    // séparées d'une virgule), puis le format et le texte de chaque cellule.
    void grilleFormatée(const Grille& g, bool tailleSurUneLigne);
    // Les textes d'un bloc de cellules, ligne par ligne : lignes `premièreLigne` à
    // `dernièreLigne`, colonnes 0 à `colonnes` − 1.
    void textesCellules(const Grille& g, int premièreLigne, int dernièreLigne, int colonnes);
    QString contenu() const { return m_e.contenu(); }
    QByteArray octets() const { return m_e.octets(); }

private:
    ÉcritureSéquentielle m_e;
};

class LecteurDessin : public LectureVérifiée {
public:
    // Met en mots le lieu de l'élément en cours à partir des nombres donnés avec lui.
    using Description = QString (*)(int a, int b, int c);

    explicit LecteurDessin(const QString& contenu);

    void lieu(Description description, int a = 0, int b = 0, int c = 0)
    {
        m_description = description;
        m_a = a;
        m_b = b;
        m_c = c;
    }

    // Une valeur : un nombre nu, un texte entre guillemets ou rien.
    bool valeur(Valeur* v);
    // Un texte du dessin : entre guillemets, ou nu, ou une ligne vide (texte vide) ; les
    // « $$$ » redeviennent des guillemets (un élément marqué se relit de la façon fidèle).
    bool texteDessin(QString* v);

    // Un champ dont le texte peut être démesuré : un texte de plus de `longueurMaximale`
    // caractères (tel qu'il a été tapé) est remplacé par ce qu'en rend `coupe`, et
    // `longueurLue` reçoit sa longueur (0 quand il n'est pas coupé). Le texte n'est copié
    // que coupé : `coupe` reçoit la vue du champ dans le fichier quand il se relit tel qu'il
    // s'écrit (sans « $ »), sinon le texte relu. Un tel champ coûte un passage sur ses
    // caractères.
    using Coupe = std::function<QString(QStringView)>;
    bool valeurBornée(Valeur* v, qsizetype longueurMaximale, const Coupe& coupe, qsizetype* longueurLue);
    bool texteBorné(QString* v, qsizetype longueurMaximale, const Coupe& coupe, qsizetype* longueurLue);
    // Le format d'une cellule, chaque propriété nommée par `description` avec les nombres
    // a et b et son numéro.
    bool format(FormatCellule* f, Description description, int a, int b);
    // Relit dans la grille (déjà à sa taille) un bloc écrit par `textesCellules`, chaque
    // cellule nommée par `description` avec sa ligne et sa colonne.
    bool textesCellules(Grille& g, int premièreLigne, int dernièreLigne, int colonnes, Description description);

protected:
    QString lieuEnMots() const override;

private:
    // La valeur d'un élément lu.
    bool valeurLue(const ÉlémentLu& e, Valeur* v);

    Description m_description = nullptr;
    int m_a = 0, m_b = 0, m_c = 0;
};

// La grille a au moins `lignes` lignes et `colonnes` colonnes (elle ne rapetisse pas).
void AgranditGrille(Grille& g, int lignes, int colonnes);

// Donne à la grille la taille lue (les lignes, puis les colonnes) ; quand les colonnes
// diminuent, elles le font d'abord, pour ne jamais passer par une grille faite des
// nouvelles lignes et des anciennes colonnes.
void RetailleGrille(Grille& g, int lignes, int colonnes);

// Couleur de fond d'une grille : celle des cellules nouvelles et de chaque cellule non
// fixe.
void FixeFondGrille(Grille& grille, Couleur couleur);
