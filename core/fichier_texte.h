#pragma once
// Fichiers texte séquentiels, la forme qu'utilisent tous les fichiers de la suite :
// - écriture : les éléments d'une ligne séparés par des virgules, les textes entre
//   guillemets, les nombres nus avec « . », les booléens #TRUE# et #FALSE#, les lignes
//   finies par CR LF, le tout en Windows-1252 ;
// - lecture par éléments : une virgule ou une fin de ligne hors guillemets termine un
//   élément, les guillemets sont retirés ;
// - lecture par lignes.
// Les fins de ligne LF seules sont acceptées à la lecture.

#include <QByteArray>
#include <QString>
#include <QStringList>

class ÉcritureSéquentielle {
public:
    // Ce que l'écriture garde : les octets Windows-1252 du fichier (ce qu'on enregistre),
    // ou le texte tel quel (ce qu'on compare, où un caractère hors de la page reste
    // lui-même au lieu de devenir « ? »). Les deux se demandent toujours ; l'autre forme
    // est alors convertie.
    enum class Forme { Octets, Texte };
    explicit ÉcritureSéquentielle(Forme forme = Forme::Octets) : m_forme(forme) {}

    // Un élément texte, entre guillemets, tel quel.
    ÉcritureSéquentielle& texte(QStringView t);
    // Un texte tapé, entre guillemets, qui se relit tel qu'il a été tapé par
    // `ÉlémentLu::texteTapé` (voir `TexteVersFichierFidèle` plus bas) : le guillemet s'écrit
    // « $$$ » ; un texte que cette écriture seule ne rendrait pas à l'identique (« $$$ »
    // tapé) s'écrit de la façon fidèle, l'élément suivi de la marque `MarqueTexteFidèle`.
    ÉcritureSéquentielle& texteTapé(const QString& t);
    // Un entier en décimal.
    ÉcritureSéquentielle& entier(qint64 n);
    // Un nombre double (15 chiffres significatifs, sans zéros de fin).
    ÉcritureSéquentielle& nombre(double v);
    // Un nombre simple précision (7 chiffres significatifs).
    ÉcritureSéquentielle& simple(float v);
    // #TRUE# ou #FALSE#.
    ÉcritureSéquentielle& booléen(bool b);
    // Un élément déjà mis en forme, écrit sans guillemets.
    ÉcritureSéquentielle& brut(QStringView t);
    // Un élément déjà mis en forme en caractères ASCII, écrit sans guillemets.
    ÉcritureSéquentielle& brutAscii(const char* t, qsizetype longueur);
    // Fin de la ligne courante (une ligne sans élément est une ligne vide).
    ÉcritureSéquentielle& finLigne();

    // Raccourcis : un élément seul sur sa ligne.
    ÉcritureSéquentielle& ligneTexte(QStringView t) { return texte(t).finLigne(); }
    ÉcritureSéquentielle& ligneEntier(qint64 n) { return entier(n).finLigne(); }
    ÉcritureSéquentielle& ligneNombre(double v) { return nombre(v).finLigne(); }
    ÉcritureSéquentielle& ligneSimple(float v) { return simple(v).finLigne(); }
    ÉcritureSéquentielle& ligneBooléen(bool b) { return booléen(b).finLigne(); }
    ÉcritureSéquentielle& ligneVide() { return finLigne(); }

    // Le contenu écrit, en texte et en octets Windows-1252.
    QString contenu() const;
    QByteArray octets() const;

private:
    void séparateur();
    void ajouteAscii(const char* t, qsizetype longueur);
    void ajouteTexte(QStringView t);
    Forme m_forme;
    QByteArray m_octets;
    QString m_texte;
    bool m_débutLigne = true;
};

// Marque d'un élément entre guillemets écrit de la façon fidèle : elle suit le guillemet
// fermant (« "a\$\$$"$ »). Aucune écriture d'avant ne met rien entre le guillemet fermant
// et le séparateur, et la lecture ignore ce qui s'y trouve : un élément sans marque se relit
// comme il s'est toujours relu.
inline constexpr QChar MarqueTexteFidèle{u'$'};

// Un élément lu : son texte (sans guillemets) et sa forme dans le fichier.
struct ÉlémentLu {
    enum class Genre { Vide, Texte, Nu };
    QString texte;
    Genre genre = Genre::Vide;
    // Entre guillemets, suivi de `MarqueTexteFidèle`.
    bool fidèle = false;

    bool estTexte() const { return genre == Genre::Texte; }
    bool estVide() const { return genre == Genre::Vide; }
    bool estBooléen() const;
    bool booléen() const; // #TRUE# (ou « True », « Vrai », -1) vrai, le reste faux
    double nombre() const; // le nombre de tête, 0 sinon
    // Le texte tapé qu'a écrit `ÉcritureSéquentielle::texteTapé` : « $$$ » redevient un
    // guillemet ; un élément marqué se relit de la façon fidèle.
    QString texteTapé() const;
};

// Un élément vu dans le contenu, sans copie de son texte : valable tant que vit la lecture
// qui l'a donné. Un texte démesuré se coupe sur la vue, sans être copié en entier.
struct ÉlémentVu {
    QStringView texte;
    ÉlémentLu::Genre genre = ÉlémentLu::Genre::Vide;
    bool fidèle = false;

    ÉlémentLu lu() const { return {texte.toString(), genre, fidèle}; }
};

class LectureSéquentielle {
public:
    explicit LectureSéquentielle(QString contenu);
    // Depuis des octets de fichier (UTF-8 valide, sinon Windows-1252).
    static LectureSéquentielle depuisOctets(const QByteArray& octets);

    // Plus rien à lire ?
    bool fin() const;
    // Élément suivant ; faux à la fin du contenu (l'élément est alors vide).
    bool élément(ÉlémentLu* e);
    bool élément(ÉlémentVu* e);
    // Raccourcis : faux à la fin du contenu.
    bool texte(QString* t);
    bool nombre(double* v);
    bool booléen(bool* b);
    // Ligne suivante entière, sans sa fin de ligne ; faux à la fin du contenu.
    bool ligne(QString* l);

    // Nombre de caractères du contenu, position courante (pour borner des comptes lus).
    qsizetype taille() const { return m_texte.size(); }
    qsizetype position() const { return m_pos; }

private:
    void finDeLigne();
    QString m_texte;
    qsizetype m_pos = 0;
};

// Toutes les lignes d'un contenu, sans leurs fins de ligne (CR LF ou LF).
QStringList DécoupeLignes(const QString& contenu);

// Texte tel qu'il s'écrit entre guillemets dans les fichiers de grille et de dessin
// (le guillemet, qui finirait l'élément, devient « $$$ »), et tel qu'il se relit (« $$$ »
// redevient un guillemet, de gauche à droite ; un guillemet nu, d'un élément écrit sans
// guillemets, compte pour « $$$ »). Un texte relu se réécrit et se relit à l'identique.
QString TexteVersFichier(const QString& texte);
QString TexteDepuisFichier(const QString& texte);

// Un texte tapé, écrit entre guillemets de sorte qu'il se relise à l'identique, quel qu'il
// soit, et qu'un fichier écrit par `TexteVersFichier` se relise comme avant :
// - le guillemet s'écrit toujours « $$$ » ;
// - un « $ » tapé s'écrit tel quel, sauf quand un autre « $ » ou un guillemet le suit : il
//   s'écrit alors « \$ », pour ne jamais former « $$$ » avec eux (« $$$ » tapé s'écrit
//   « \$\$$ ») ;
// - les barres obliques inverses tapées juste devant un « $ » écrit se doublent (« \" »
//   s'écrit « \\$$$ ») ; ailleurs elles restent telles quelles (« C:\Études\ »).
// La relecture fait l'inverse : devant un « $ », n barres obliques inverses se lisent n / 2,
// et une barre de reste fait de ce « $ » un « $ » ; « $$$ » se lit en guillemet ; le reste
// tel quel. Seul un texte écrit d'une ancienne façon avec une barre oblique inverse juste
// devant un « $ » se relit autrement.
QString TexteVersFichierFidèle(const QString& texte);
QString TexteDepuisFichierFidèle(const QString& texte);
