#pragma once
// Un nombre tapé par une personne, dans n'importe quel champ des deux programmes : une
// seule règle de lecture.
//
// - La virgule et le point marquent tous deux les décimales ; les blancs autour sont
//   ignorés, et une espace (ordinaire ou insécable) qui groupe les milliers de la partie
//   entière aussi (« 1 250 », « 12 345,5 »), comme le programme écrit ses chiffres. Une
//   espace entre des chiffres qui ne sont pas des groupes de trois (« 12 34 », « 1 2 ») est
//   refusée : le texte n'est jamais lu comme ses chiffres collés.
// - Le nombre gardé (montré, calculé, enregistré) est le texte tapé écrit avec le point
//   (`SaisieNormalisée` : « 19,5 » → « 19.5 ») : chaque lecteur du programme le lit alors
//   à la même valeur.
// - Un texte qui n'est pas un nombre, ou une valeur que le champ ne peut pas vouloir dire,
//   est refusé par un message qui nomme le champ et dit ce qu'il accepte ; rien n'est
//   gardé ni calculé de ce texte.
// - Un champ vide n'est permis que là où le vide a un sens (`videPermis`).
// - Un champ a une seule plage, celle que tout contrôle ultérieur de la même valeur
//   applique : une valeur acceptée à la saisie n'est jamais refusée, ramenée ni arrondie
//   ensuite (`décimalesMax` pour un champ gardé à un nombre fixe de décimales).
// - Une case que lit la calculatrice (`formule`) accepte aussi un calcul (« 1,2*0,8 ») :
//   le nombre gardé est sa valeur, écrite avec le point ; un calcul qui ne se mène pas est
//   refusé comme un texte qui n'est pas un nombre.

#include <QString>

#include <limits>
#include <optional>

// Ce qu'un champ accepte.
struct ChampNombre {
    // Le nom du champ tel que la fenêtre le montre (« Température (°C) »).
    QString nom;
    // Ce que le champ tient, pour le message (« une température », « un Tau ») ; « un
    // nombre » quand il est vide.
    QString genre;
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
    // La valeur doit être au-dessus du minimum (une hauteur, une distance positives), et non
    // seulement à sa hauteur.
    bool minimumExclu = false;
    // L'unité des bornes dans le message (« °C », « m », « % ») ; rien sans unité.
    QString unité;
    // Un nombre entier seulement (un nombre de baies).
    bool entier = false;
    // Au plus tant de décimales (un champ que le programme garde écrit à deux décimales, un
    // pas « 0.20 ») : la valeur acceptée est celle qui sera gardée, jamais arrondie ensuite ;
    // -1 : autant qu'on en tape (un nombre entier : `entiers`).
    int décimalesMax = -1;
    // Le champ peut rester vide ; `sensDuVide` dit alors ce que le vide veut dire, pour le
    // message (« vide : le débit se calcule »).
    bool videPermis = false;
    QString sensDuVide;
    // Un calcul (« 1,2*0,8 »), que la calculatrice (core/calcul_expression.h) mène, est
    // accepté comme par `LitSaisieOuCalcul` : la valeur gardée est son résultat.
    bool formule = false;
    // Une fourchette « a à b » est permise (la masse volumique d'un matériau de catalogue) :
    // chaque borne se lit comme un nombre du champ, la première au plus égale à la seconde ;
    // la valeur est leur moyenne, le texte gardé « a à b » écrit avec le point.
    bool fourchettePermise = false;
    // Le nombre gardé s'écrit ses milliers groupés (« 1 312.5 »), comme le programme écrit
    // lui-même la même grandeur (une perte de chaleur) : tapé ou calculé, il se montre d'une
    // seule façon.
    bool milliersGroupés = false;

    // Constructeurs des champs ordinaires.
    static ChampNombre Entre(const QString& nom, const QString& genre, double minimum, double maximum,
                             const QString& unité = {});
    static ChampNombre Positif(const QString& nom, const QString& genre, double maximum, const QString& unité = {});
    ChampNombre& vide(const QString& sens = {})
    {
        videPermis = true;
        sensDuVide = sens;
        return *this;
    }
    ChampNombre& entiers()
    {
        entier = true;
        return *this;
    }
    ChampNombre& décimales(int n)
    {
        décimalesMax = n;
        return *this;
    }
    ChampNombre& formules()
    {
        formule = true;
        return *this;
    }
    ChampNombre& fourchettes()
    {
        fourchettePermise = true;
        return *this;
    }
    ChampNombre& milliers()
    {
        milliersGroupés = true;
        return *this;
    }

    // Ce que le champ accepte, en une phrase (« Le champ accepte une température de 0 à
    // 30 °C ; la virgule ou le point marque les décimales. »).
    QString accepte() const;
};

// Ce qu'une saisie donne.
struct SaisieLue {
    enum class Issue { Nombre, Vide, Refusée };
    Issue issue = Issue::Refusée;
    // Le nombre (0 pour un champ laissé vide).
    double valeur = 0;
    // Le texte à garder : le nombre tel que tapé, écrit avec le point (ses milliers groupés
    // dans un champ qui les groupe) ; vide pour un champ laissé vide.
    QString texte;
    // Le message du refus : le champ, ce qui a été tapé, ce que le champ accepte.
    QString refus;

    bool acceptée() const { return issue != Issue::Refusée; }
};

// Le texte tapé écrit avec le point : blancs autour et espaces du groupement des milliers
// retirés, la virgule décimale en point, le « + » de tête et le point final retirés, le
// signe d'un zéro retiré (« -0 » → « 0 »), un nombre à exposant écrit comme le programme
// écrit ses nombres (« 1e3 » → « 1000 »). Un texte qui n'est pas un nombre est rendu sans
// ses blancs autour, tel quel sinon.
QString SaisieNormalisée(const QString& texte);

// Le texte sans les espaces qui groupent les milliers de ses nombres : une seule espace
// (ordinaire, insécable U+00A0 ou fine U+202F) entre un premier groupe de un à trois
// chiffres et des groupes de trois, dans une partie entière (« 1 250 », « 12 345,5 »,
// « 1 250 000 », « 2 000+3 ») ; les autres blancs restent. Rien quand des chiffres sont
// séparés par des blancs autrement (« 12 34 », « 1 2 », « 1  250 », « 1 2345 »,
// « 0,123 456 ») : ce n'est pas un groupement, et rien ne doit lire ces chiffres collés.
std::optional<QString> SansGroupementDesMilliers(const QString& texte);

// La lecture d'une saisie selon ce que le champ accepte ; un calcul, dans un champ qui en
// accepte (`formule`), est mené sans message de la calculatrice : seul le refus du champ
// est dit.
SaisieLue LitSaisie(const ChampNombre& champ, const QString& texte);

// La lecture d'une saisie qui peut être un calcul (« 2*3,5 », « (4.2+1)/2 »), là où les
// cellules d'une feuille en acceptent : un nombre se lit comme par `LitSaisie` ; un calcul
// que la calculatrice mène à bien donne sa valeur, gardée en nombre écrit avec le point ;
// tout autre texte est refusé.
SaisieLue LitSaisieOuCalcul(const ChampNombre& champ, const QString& texte);

// Le texte tapé se lit-il comme le nombre `texteGardé` ? (« 19,5 » et « 19.50 » se lisent
// comme « 19.5 ».) Une boîte dont le texte se lit déjà comme la valeur gardée n'est pas
// réécrite.
bool MêmeNombre(const QString& tapé, const QString& texteGardé);
