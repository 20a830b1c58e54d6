#pragma once
// Calculatrice d'expressions : évalue un court texte arithmétique (puissance, division,
// multiplication, comparaisons, signes, parenthèses, multiplication implicite) et rend la
// valeur en texte, avec la virgule décimale. C'est le moteur de toutes les saisies qui
// acceptent une formule au lieu d'un nombre.
//
// L'évaluation réécrit le texte : chaque passe trouve une opération, la calcule et met le
// résultat à sa place dans le texte, jusqu'à ce qu'il ne reste qu'un nombre. Dans le
// texte, un nombre s'écrit avec la virgule décimale et, pour un résultat intermédiaire,
// avec au plus 15 chiffres significatifs (forme « 6E-05 », « 1E+20 » au besoin), si bien
// que chaque opération arrondit à 15 chiffres.
//
// Ordre des opérations : « ^ » avant « / » avant « * » avant les comparaisons, additions
// et soustractions en dernier, chacune de gauche à droite (2^3^2 vaut 64). Un signe en
// tête ou après un opérateur appartient au nombre qui suit : -3^2 vaut 9, 2*-3 vaut -6.
// Une comparaison vraie vaut -1, fausse 0.
//
// Les espaces ordinaires ne sont pas retirées (seules les espaces insécables le sont) :
// une espace entre deux termes est prise pour un opérateur dont l'opération échoue.

#include "core/messages.h"

#include <QString>
#include <QStringList>

#include <optional>

// Codes des opérations : ceux des huit opérateurs de la table, dans leur ordre de priorité,
// puis l'addition et la soustraction.
enum class CodeOpérateur {
    Puissance = 1,       // « ^ »
    Division = 2,        // « / »
    Multiplication = 3,  // « * »
    InférieurOuÉgal = 4, // « <= »
    SupérieurOuÉgal = 5, // « >= »
    Égal = 6,            // « = »
    Supérieur = 7,       // « > »
    Inférieur = 8,       // « < »
    Addition = 100,
    Soustraction = 101,
};

// Les opérateurs de la table, dans l'ordre de priorité.
inline constexpr CodeOpérateur OpérateursDeLaTable[] = {
    CodeOpérateur::Puissance, CodeOpérateur::Division, CodeOpérateur::Multiplication,
    CodeOpérateur::InférieurOuÉgal, CodeOpérateur::SupérieurOuÉgal, CodeOpérateur::Égal,
    CodeOpérateur::Supérieur, CodeOpérateur::Inférieur,
};

// Échec d'une étape de l'évaluation : son numéro (5 argument ou position incorrects,
// 6 dépassement, 13 pas un nombre) et sa description. `ResoutParenthese` le lève ;
// `EvalueExpression` l'attrape et le montre.
struct ÉchecCalcul {
    int numéro;
    QString description;
};

class CalculatriceExpression {
public:
    explicit CalculatriceExpression(Messages& messages) : m_messages(messages) {}

    // Évalue `texte` (qui n'est pas modifié) :
    // - le texte nettoyé (« . » devenu « , », « ,, », « ** », « // » simplifiés) quand il
    //   est vide ou déjà un nombre : 2.5 donne 2,5 ;
    // - sinon la valeur calculée, en texte avec la virgule décimale ;
    // - le texte tel qu'il a été tapé quand l'évaluation échoue (opération impossible,
    //   parenthèses, texte où rien n'est à calculer comme 1.2.3) ;
    // - rien, après le message « Caractère non compatible. », pour un texte qui contient
    //   une lettre.
    std::optional<QString> CalculExpression(const QString& texte);

    // Remplit la table des opérateurs, dans l'ordre de priorité : « ^ » (1), « / » (2),
    // « * » (3), « <= » (4), « >= » (5), « = » (6), « > » (7), « < » (8).
    void InitOperateurs();
    const QStringList& Opérateurs() const { return m_opérateurs; }

    // Position (à partir de 1) d'où les passes cherchent un opérateur ; remise à 1 à
    // chaque calcul, avancée d'un cran chaque fois qu'une soustraction ne trouve rien à
    // sa gauche (le signe d'un nombre négatif en tête).
    int DébutNombre() const { return m_débutNombre; }

    // Le même texte ; message quand les nombres de « ( » et de « ) » diffèrent.
    QString VerifieParentheses(const QString& texte);
    // Insère le « * » implicite : 2(3+4) → 2*(3+4), (3+4)2 → (3+4)*2, (2)(3) → (2)*(3).
    QString InsereMultiplications(const QString& texte) const;
    // Valeur du texte en texte de nombre, ou texte vide quand l'évaluation échoue (un
    // message dit l'échec d'une passe).
    QString EvalueExpression(const QString& texte);
    // Le texte où la parenthèse la plus intérieure (la dernière « ( » et la première
    // « ) » qui la suit) est remplacée par sa valeur ; lève un échec quand il n'y a pas
    // de « ) » ou que la valeur n'est pas un nombre.
    QString ResoutParenthese(const QString& texte);
    // Le texte dont les additions et soustractions sont réduites.
    QString ReduitAdditions(const QString& texte);
    // Résultat d'une opération sur une paire d'opérandes ; texte vide quand l'opération
    // échoue (côté qui n'est pas un nombre, division par zéro, puissance fractionnaire
    // d'un nombre négatif, dépassement).
    QString AppliqueOperateur(const QString& paire, CodeOpérateur code);

    // Lettre : un caractère qui devient une lettre de « a » à « z » en minuscule.
    static bool EstLettre(QChar c);
    // Vrai pour « - », « + », « ) », « , » et pour un opérateur de la table.
    bool EstOperateur(QChar c) const;

private:
    std::optional<QString> Passe(QString& t);
    // Texte d'un opérateur de la table ; rien pour l'addition, la soustraction ou un
    // opérateur que la table ne tient pas.
    const QString* texteOpérateur(CodeOpérateur code) const;
    void MontreÉchec(const QString& texte);

    Messages& m_messages;
    QStringList m_opérateurs;
    int m_débutNombre = 1;
};

// Raccourci : un calcul avec une calculatrice neuve.
std::optional<QString> CalculExpression(const QString& texte, Messages& messages);

// Texte d'un nombre pour la calculatrice (virgule décimale, sans espace ni groupement,
// « e » ou « E » d'exposant) : le nombre quand c'en est un.
std::optional<double> NombreDuCalcul(const QString& texte);
