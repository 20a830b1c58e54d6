#pragma once
// Lecture vérifiée d'un fichier texte séquentiel : chaque élément est lu sous le type que
// le format attend ; un élément absent, illisible ou hors de ses bornes arrête la lecture
// avec un message en français qui nomme l'élément en cause et sa ligne dans le fichier :
//
//   « <sujet> est incomplet : il s'arrête avant <lieu>. »
//   « <sujet> est endommagé : <lieu> n'est pas un nombre (« abc ») (ligne 8 du fichier). »
//   « <sujet> est endommagé : <détail>. »      (sans élément en cause : un compte annoncé)
//
// Le sujet (« Le fichier de dessin ») est donné à la construction ; le lieu de l'élément
// en cours (« la largeur de la colonne 3 ») est donné par chaque format de fichier, qui
// dérive de cette classe et met son lieu en mots dans `lieuEnMots` : il n'est mis en
// mots qu'en cas d'échec, pour que la lecture d'un grand fichier ne fabrique pas un texte
// par élément.

#include "core/couleurs.h"
#include "core/fichier_texte.h"

#include <QString>

class LectureVérifiée {
public:
    LectureVérifiée(QString contenu, QString sujet);
    virtual ~LectureVérifiée() = default;
    LectureVérifiée(const LectureVérifiée&) = delete;
    LectureVérifiée& operator=(const LectureVérifiée&) = delete;

    // --- Éléments : faux, avec le message dans `erreur()`, quand l'élément manque ou ne
    // convient pas ; la valeur n'est alors pas touchée. ---

    // L'élément suivant, quel qu'il soit ; ou vu dans le contenu, sans copie.
    bool élément(ÉlémentLu* e);
    bool élément(ÉlémentVu* e);
    // Un nombre (nu ou entre guillemets, « . » ou « , » décimal).
    bool nombre(double* v);
    // Un nombre arrondi à l'entier (la moitié vers le pair) dans [min, max]. Hors d'elles,
    // le message dit le nombre tel qu'il est lu (« 1E+308 ») et ces bornes-là : celles du
    // champ, que le format donne (un nombre d'éléments va de 0 à ce que son tableau peut
    // tenir), et non celles du type qui le porte.
    bool entier(qint64* v, qint64 min, qint64 max);
    bool entier16(qint16* v);
    bool entier32(int* v);
    // Une couleur : un entier 32 bits signé (les couleurs système sont négatives), ou
    // écrit sans signe jusqu'à 2^32 − 1.
    bool couleur(Couleur* v);
    // Le nombre de tête d'un texte (0 quand le texte ne commence pas par un nombre),
    // arrondi à l'entier, dans [min, max].
    bool entierDeTête(qint64* v, qint64 min, qint64 max);
    // Un nombre qui tient en simple précision, arrondi à elle.
    bool simple(float* v);
    // #TRUE#, #FALSE#, True, False, Vrai, Faux (sans égard à la casse) ou un nombre (vrai
    // s'il n'est pas nul).
    bool booléen(bool* v);
    // Un texte tel quel : entre guillemets, nu, ou vide.
    bool texte(QString* v);
    // Un texte qui doit être entre guillemets.
    bool texteEntreGuillemets(QString* v);

    // --- Échecs décidés par le format ---

    // L'élément en cours est endommagé : le message donne sa ligne dans le fichier.
    bool endommagé(const QString& détail);
    // Échec sans élément en cause (un compte que le fichier ne peut pas tenir).
    bool incohérent(const QString& détail);
    // Le message du dernier échec.
    const QString& erreur() const { return m_erreur; }

    // L'élément en cours en mots (« la largeur de la colonne 3 »).
    QString quoi() const { return lieuEnMots(); }
    // Numéro (depuis 1) de la ligne du fichier où commence l'élément en cours : ce qu'un
    // format dit d'une valeur qu'il corrige sans refuser le fichier.
    int ligne() const;

    // --- Reste du fichier ---

    // Caractères qui restent à lire.
    qsizetype resteÀLire() const { return m_lecture.taille() - m_lecture.position(); }
    // Nombre d'éléments que le reste du fichier peut encore tenir au plus (chaque élément
    // prend au moins un caractère, son séparateur, sauf le dernier) : de quoi refuser un
    // compte lu avant d'allouer quoi que ce soit.
    qint64 élémentsPossibles() const { return qint64(resteÀLire()) + 1; }
    // Le dernier élément lu finissait-il par une fin de ligne ? (Un fichier coupé au
    // milieu de sa dernière ligne ne l'a pas.)
    bool finDeLigneLue() const;
    // Le dernier élément lu tel que le fichier l'écrit, sans son séparateur ni sa fin de
    // ligne.
    QStringView élémentÉcrit() const;
    // Il ne reste que des blancs et des fins de ligne.
    bool resteBlanc() const;
    // L'élément en cours commence ici (pour un échec qui ne tient pas à un élément lu).
    void marqueDébut() { m_début = m_lecture.position(); }

    // Début d'un texte trop long pour un message (40 caractères au plus).
    static QString extrait(const QString& t);

protected:
    // L'élément en cours en mots, selon le format du fichier.
    virtual QString lieuEnMots() const = 0;

private:
    bool incomplet();
    bool pasUnNombre(const QString& t);
    bool dansBornes(double lu, qint64 min, qint64 max, qint64* v);

    QString m_contenu;
    LectureSéquentielle m_lecture;
    QString m_sujet;
    QString m_erreur;
    qsizetype m_début = 0;
    // Le dernier numéro de ligne compté, et jusqu'où.
    struct LigneComptée {
        qsizetype position = 0;
        int ligne = 1;
    };
    mutable LigneComptée m_ligneComptée;
};
