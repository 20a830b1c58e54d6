#pragma once
// Le registre des études du bureau : une ligne par étude, avec sa référence, son
// client, son affaire, sa mission et sa date, tenu dans une grille de cinq colonnes et
// gardé dans « Etudes-Références.txt » du dossier programme.
//
// Le fichier : une suite d'études, sans en-tête ni compte ; chaque étude tient en cinq
// lignes (Référence, Client, Affaire, Mission, Date), chacune un texte entre guillemets
// suivi de CR LF, en Windows-1252. Tout texte tapé se relit tel qu'il a été tapé :
// - un guillemet s'écrit « $$$ », comme dans les autres fichiers de la suite, et se relit
//   en guillemet ; un « $ » tapé que suit un autre « $ » ou un guillemet s'écrit « \$ », et
//   les barres obliques inverses tapées devant un « $ » se doublent
//   (core/fichier_texte.h, `TexteVersFichierFidèle`) : « $$$ » tapé se relit « $$$ », et
//   un registre écrit avant se relit comme avant ;
// - un caractère hors de Windows-1252 (« → », « Ω »), ou des accents qui formeraient par
//   hasard de l'UTF-8 (« Ã© »), font écrire le fichier entier en UTF-8, marqué comme tel.
// Un texte tient sur sa ligne : un saut de ligne entre les guillemets d'un texte (un fichier
// retouché à la main) se lit et s'écrit comme un blanc, si bien que le fichier réécrit se
// relit comme il a été lu. Un autre caractère de contrôle mis dans une case s'écrit aussi
// comme un blanc.
//
// Un registre se lit en entier ou pas du tout : chaque texte entre ses guillemets, seul sur
// sa ligne (des blancs mis à part), sans caractère de contrôle, d'au plus `LongueurMaxTexte`
// caractères, et cinq textes par étude. Sinon rien n'est lu, et le défaut est dit avec sa
// ligne et ce qui était attendu : un guillemet fermant qui manque décalerait les textes
// suivants, un fichier qui n'est pas du texte se lirait en caractères de contrôle, et le
// fichier réécrit perdrait ce qui ne s'est pas lu. Des lignes vides à la fin du fichier ne
// comptent pas.
//
// La grille : une ligne d'en-tête, 50 lignes au départ (l'en-tête et 49 lignes
// d'études) ; le nombre de lignes ne fait que croître : la grille gagne une ligne
// chaque fois que les données atteindraient sa dernière ligne, si bien qu'aucune étude
// n'en sort jamais. Une ligne est blanche quand ses cinq textes, espaces retirées,
// sont vides ; une ligne blanche n'est jamais écrite.
//
// La ligne choisie est la ligne courante de la grille ; la ligne d'en-tête courante
// (`AucuneLigne`) veut dire qu'aucune ligne n'est choisie : au chargement, après une
// suppression, après une recherche qui ne trouve rien. Rien ne s'y supprime ni ne s'y tape.

#include "core/grille.h"
#include "core/codes_evenements.h"
#include "launcher/recherche_flechee.h"

#include <QByteArray>
#include <QString>

// Nom du fichier du registre dans le dossier programme.
inline const QString FichierRegistreÉtudes = QStringLiteral("Etudes-Références.txt");

class RegistreÉtudes {
public:
    static constexpr int Colonnes = 5;
    // La ligne courante quand aucune ligne n'est choisie : celle de l'en-tête.
    static constexpr int AucuneLigne = 0;
    static constexpr int LignesDépart = 50;
    // Le plus long texte d'une case : une référence, un client, une affaire, une mission ou
    // une date tiennent en quelques dizaines de caractères, une affaire détaillée en
    // quelques centaines ; la case n'en montre qu'une cinquantaine.
    static constexpr int LongueurMaxTexte = 1000;

    RegistreÉtudes();

    Grille& grille() { return m_grille; }
    const Grille& grille() const { return m_grille; }
    int dernièreLigne() const { return m_grille.lignes() - 1; }

    // Les études d'un contenu de fichier, cinq textes chacune, dans l'ordre du fichier,
    // les blanches écartées. Faux quand le contenu ne se lit pas en entier : `études` est
    // alors vide, et `défaut` dit la ligne et ce qui était attendu (« ligne 7 : … »).
    static bool LitÉtudes(const QString& contenu, QList<QStringList>* études, QString* défaut = nullptr);
    // Cinq textes blancs (espaces retirées, vides) ?
    static bool Blanche(const QStringList& textes);

    // Remplit la grille depuis le contenu d'un fichier : les lignes d'études sont
    // d'abord vidées, puis les études sont lues, triées par référence décroissante (deux
    // nombres comparés comme nombres, sinon comme textes ; les lignes blanches en
    // dernier), et la ligne 1 est laissée blanche pour une nouvelle étude. Aucune ligne
    // n'est choisie ; la ligne du haut est la ligne 1.
    // Faux quand le contenu ne se lit pas en entier : aucune étude n'est alors lue, et
    // `défaut` dit la ligne et ce qui était attendu (« ligne 7 : … »).
    bool charge(const QString& contenu, QString* défaut = nullptr);
    // Depuis le fichier : un fichier absent donne un registre vide. Faux, avec un
    // message qui nomme le fichier et dit ce qui ne va pas, quand il existe et ne se lit
    // pas, ou pas en entier (le registre est alors vide). `octets` reçoit ce qui a été lu
    // (rien pour un fichier absent).
    bool chargeFichier(const QString& chemin, QString* erreur = nullptr, QByteArray* octets = nullptr);
    // Le message d'un fichier qui ne se lit pas en entier, de défaut `défaut`.
    static QString MessageFichierIllisible(const QString& chemin, const QString& défaut);

    // Les lignes d'études de la grille (de la ligne 1 à la dernière), blanches comprises,
    // et les études seules (les lignes non blanches), cinq textes chacune, tels que le
    // fichier les écrit.
    QList<QStringList> lignesÉtudes() const;
    QList<QStringList> études() const;
    // Les lignes d'études remplacées par `lignes` ; `origine[i]` est l'indice, dans
    // `lignesÉtudes()`, de la ligne d'où vient `lignes[i]`, ou −1 pour une ligne venue
    // d'ailleurs. La ligne choisie suit sa ligne et garde son rang sous la ligne du haut
    // (elle ne bouge pas dans la vue) ; sans ligne choisie, la ligne du haut suit sa ligne.
    // Une ligne choisie qui n'est plus là laisse aucune ligne choisie. Le nombre de lignes
    // de la grille ne décroît pas.
    // `souches` : la souche de chaque ligne (fusion_registre.h) ; sans elles, aucune ligne
    // n'en a.
    void remplaceLignes(const QList<QStringList>& lignes, const QList<int>& origine,
                        const QList<QString>* souches = nullptr);

    // La souche de chaque ligne d'études (de la ligne 1 à la dernière) : la clé de l'étude du
    // fichier qu'elle montre (fusion_registre.h) ; vide pour une ligne tapée depuis, ou
    // blanche. Les souches suivent les lignes quand elles bougent (insertion, suppression,
    // accord) ; un chargement les efface.
    const QList<QString>& souches() const { return m_souches; }
    QString souche(int ligne) const { return m_souches.value(ligne - 1); }
    void fixeSouches(const QList<QString>& souches);

    bool ligneChoisie() const { return m_grille.ligneCourante() > AucuneLigne; }
    // Plus aucune ligne choisie (la colonne courante reste).
    void oublieChoix();
    // L'étude de la ligne telle qu'une question la nomme : sa référence, son client et son
    // affaire, ceux qui ne sont pas vides, séparés par « – » (une longue affaire coupée).
    QString nomÉtude(int ligne) const;
    static QString NomÉtude(const QStringList& textes);
    // Le texte de la colonne `colonne` d'une étude tel qu'une question le nomme : « sa
    // référence », « son client », « son affaire », « sa mission », « sa date ».
    static QString NomTexte(int colonne);

    // Le texte qu'une case garde d'un texte tapé : ses caractères de contrôle (sauts de
    // ligne compris) devenus des blancs, coupé à `LongueurMaxTexte` caractères. `coupé` dit
    // s'il a fallu le couper.
    static QString TexteDeCase(const QString& tapé, bool* coupé = nullptr);

    // Le contenu du fichier : les lignes non blanches, dans l'ordre de la grille.
    QByteArray contenuFichier() const;
    // Le contenu du fichier qui tient ces études (cinq textes chacune), dans cet ordre.
    static QByteArray ContenuFichier(const QList<QStringList>& études);
    // Écrit le fichier (atomiquement) ; faux, avec un message, en cas d'échec.
    bool enregistre(const QString& chemin, QString* erreur = nullptr) const;

    bool ligneBlanche(int ligne) const;

    // Insère une ligne blanche à la ligne choisie, ou sans ligne choisie à la ligne du
    // haut (les suivantes descendent) ; la ligne insérée devient la ligne choisie, à sa
    // colonne 0.
    void insèreLigne();
    // Supprime la ligne choisie (les suivantes remontent, la dernière est vidée) ; ensuite
    // aucune ligne n'est choisie. Sans ligne choisie, rien.
    void supprimeLigne();

    // Entrée dans l'éditeur de cellule : une colonne à droite ; après la dernière colonne, la
    // colonne 0 de la ligne suivante, sans rien insérer ni déplacer (une ligne nouvelle
    // s'insère par « Insérer une ligne »). Une ligne de plus quand les données atteindraient
    // la dernière ligne.
    void entrée();
    // Tab dans l'éditeur de cellule : la cellule suivante, comme Entrée ; Majuscule + Tab
    // (`arrière`) : la cellule précédente, la dernière colonne de la ligne du dessus depuis
    // la colonne 0 (pas au-dessus de la ligne 1). Vrai quand la cellule a bougé.
    bool tabulation(bool arrière);
    // Flèche vers le haut ou vers le bas dans l'éditeur : la ligne du dessus ou du dessous,
    // même colonne, quand ce n'est pas le bord (pas au-dessus de la ligne 1). Vrai quand
    // elle a bougé. Les flèches vers la gauche et vers la droite restent au texte édité.
    bool flèche(CodeTouche touche);

    // Une touche relâchée dans la zone de recherche du registre, de texte `texte` :
    // cherche la première cellule qui contient le texte (sans tenir compte des accents ni
    // des majuscules), ligne par ligne et dans chaque ligne des colonnes 0 à 4. Trouvée,
    // elle devient la cellule courante et sa ligne la ligne du haut. Une frappe qui ne
    // trouve rien ne laisse aucune ligne choisie ; une flèche qui ne trouve rien plus loin
    // laisse la ligne trouvée avant.
    IssueRecherche recherche(CodeTouche touche, const QString& texte);

private:
    void ajouteLigne();
    void insèreLigneBlanche(int ligne);
    void copieLigne(int de, int vers);
    void videLigne(int ligne);
    QString& soucheÀ(int ligne);
    int colonneTrouvée(int ligne, const QString& texte) const;

    Grille m_grille;
    QList<QString> m_souches; // une par ligne d'études (la ligne 1 à l'indice 0)
};
