#include "core/calcul_expression.h"

#include "core/nombres.h"

#include <cmath>

namespace {

const QString TitreMessage = QStringLiteral(" Vestrane.");
constexpr qsizetype LongueurMaximale = 32767; // positions et compteurs sur 16 bits

ÉchecCalcul ÉchecArgument() { return {5, QStringLiteral("Argument ou appel de procédure incorrect")}; }
ÉchecCalcul ÉchecType() { return {13, QStringLiteral("Type incompatible")}; }
ÉchecCalcul ÉchecDépassement() { return {6, QStringLiteral("Dépassement de capacité")}; }

bool estChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

// Caractère à la position i (à partir de 1) ; nul hors du texte.
QChar car(const QString& t, qsizetype i)
{
    return (i >= 1 && i <= t.size()) ? t.at(i - 1) : QChar();
}

// Première position (à partir de 1) de `motif` à partir de la position `début` ; 0 sans.
qsizetype cherche(const QString& t, const QString& motif, qsizetype début)
{
    if (début > t.size())
        return 0;
    return t.indexOf(motif, début - 1) + 1;
}

// Sous-texte de `longueur` caractères à partir de la position `début` (à partir de 1).
QString milieu(const QString& t, qsizetype début, qsizetype longueur)
{
    return t.mid(début - 1, longueur);
}

// Vide ou fait seulement d'espaces.
bool estBlanc(const QString& t)
{
    for (QChar c : t)
        if (c != u' ')
            return false;
    return true;
}

// Remplace la première occurrence seulement.
void remplacePremier(QString& t, const QString& motif, const QString& par)
{
    if (motif.isEmpty())
        return;
    const qsizetype i = t.indexOf(motif);
    if (i >= 0)
        t.replace(i, motif.size(), par);
}

// Nombre en texte avec la virgule décimale, 15 chiffres significatifs au plus.
QString texteDuNombre(double v)
{
    QString t = NombreEnTexte(v);
    t.replace(u'.', u',');
    return t;
}

// Petits entiers : un résultat à moins de 1e-10 d'un entier 32 bits devient cet entier.
double arrondiEntierProche(double v)
{
    const double entier = std::nearbyint(v);
    if (entier >= -2147483648.0 && entier <= 2147483647.0 && std::fabs(v - entier) < 1e-10)
        return entier;
    return v;
}

} // namespace

std::optional<double> NombreDuCalcul(const QString& texte)
{
    double v = 0;
    if (!EstNombre(texte, &v, SéparateurDécimal::Virgule))
        return std::nullopt;
    return v;
}

std::optional<QString> CalculatriceExpression::CalculExpression(const QString& texte)
{
    m_débutNombre = 1;
    const QString copie = texte;

    // Nettoyage de la saisie.
    QString t = texte;
    t.replace(u'.', u',');
    while (t.contains(QStringLiteral(",,")))
        t.replace(QStringLiteral(",,"), QStringLiteral(","));
    while (t.contains(QStringLiteral("**")))
        t.replace(QStringLiteral("**"), QStringLiteral("*"));
    while (t.contains(QStringLiteral("//")))
        t.replace(QStringLiteral("//"), QStringLiteral("/"));

    for (QChar c : t) {
        if (EstLettre(c)) {
            m_messages.information(QStringLiteral("Caractère non compatible."), IcôneMessage::Critique,
                                   TitreMessage);
            return std::nullopt;
        }
    }
    if (m_opérateurs.isEmpty())
        InitOperateurs();
    if (t.isEmpty() || NombreDuCalcul(t))
        return t;
    if (t.size() > LongueurMaximale) {
        const ÉchecCalcul e = ÉchecDépassement();
        MontreÉchec(QString::number(e.numéro) + QStringLiteral(" : ") + e.description);
        return copie;
    }

    t.remove(EspaceInsécable);
    t = VerifieParentheses(t);
    t = InsereMultiplications(t);
    t = t.toLower();
    QString résultat = EvalueExpression(t);

    if (résultat.isEmpty() && !estBlanc(copie))
        résultat = copie;
    // Un résultat juste sous un entier devient cet entier.
    if (const std::optional<double> v = NombreDuCalcul(résultat)) {
        const double suivant = std::floor(*v) + 1.0;
        if (suivant - *v < 1e-10)
            résultat = texteDuNombre(suivant);
    }
    return résultat;
}

void CalculatriceExpression::InitOperateurs()
{
    m_opérateurs = {QStringLiteral("^"),  QStringLiteral("/"),  QStringLiteral("*"),
                    QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("="),
                    QStringLiteral(">"),  QStringLiteral("<")};
}

QString CalculatriceExpression::VerifieParentheses(const QString& texte)
{
    if (texte.count(u'(') != texte.count(u')'))
        m_messages.information(QStringLiteral("Erreur du nombre de parenthèses, calcul erroné"),
                               IcôneMessage::Critique, TitreMessage);
    return texte;
}

QString CalculatriceExpression::InsereMultiplications(const QString& texte) const
{
    QString t = texte;
    for (qsizetype i = 2; i <= t.size(); ++i) {
        const QChar c = car(t, i);
        if (c == u'(') {
            const QChar gauche = car(t, i - 1);
            if (estChiffre(gauche) || gauche == u')')
                t.insert(i - 1, u'*');
        } else if (c == u')') {
            if (estChiffre(car(t, i + 1)))
                t.insert(i, u'*');
        }
    }
    return t;
}

void CalculatriceExpression::MontreÉchec(const QString& texte)
{
    m_messages.information(texte, IcôneMessage::Aucune, QString());
}

QString CalculatriceExpression::EvalueExpression(const QString& texte)
{
    if (m_opérateurs.isEmpty())
        InitOperateurs();
    QString t = texte;
    // Chaque passe fait une opération ; le nombre de passes est borné par sécurité.
    const qsizetype passesMax = 4 * t.size() + 64;
    for (qsizetype passe = 0; passe < passesMax; ++passe) {
        const QString avant = t;
        const int débutAvant = m_débutNombre;
        try {
            if (const std::optional<QString> fin = Passe(t))
                return *fin;
        } catch (const ÉchecCalcul& e) {
            MontreÉchec(QString::number(e.numéro) + QStringLiteral(" : ") + e.description);
            return {};
        }
        // Une passe qui n'a rien trouvé à faire se répéterait sans fin : l'évaluation
        // échoue (1.2.3, une virgule seule…).
        if (t == avant && m_débutNombre == débutAvant)
            return {};
    }
    return {};
}

// Une passe : une opération, la première de plus haut rang. Rend le résultat de
// l'évaluation quand elle est finie (un nombre, ou un texte vide), rien quand une autre
// passe doit suivre sur `t`.
std::optional<QString> CalculatriceExpression::Passe(QString& t)
{
    t.replace(QStringLiteral("+-"), QStringLiteral("-"));
    t.replace(QStringLiteral("-+"), QStringLiteral("-"));
    t.replace(QStringLiteral("--"), QStringLiteral("+"));
    t = t.toLower();

    while (t.contains(u'('))
        t = ResoutParenthese(t);

    bool aucunOpérateur = true;
    for (const QString& op : std::as_const(m_opérateurs))
        if (t.contains(op))
            aucunOpérateur = false;
    if (aucunOpérateur)
        t = ReduitAdditions(t);

    for (CodeOpérateur code : OpérateursDeLaTable) {
        const QString* texteOp = texteOpérateur(code);
        if (!texteOp)
            break;
        if (estBlanc(t))
            return QString();
        const QString& op = *texteOp;
        qsizetype p = cherche(t, op, m_débutNombre);
        if (p == 0)
            continue;
        if (code >= CodeOpérateur::InférieurOuÉgal && !t.contains(u'e') && (t.contains(u'+') || t.contains(u'-'))) {
            // 1+2=3 compare 3 avec 3 : les additions d'abord.
            t = ReduitAdditions(t);
            p = cherche(t, op, m_débutNombre);
            if (p == 0)
                throw ÉchecArgument();
        }
        const qsizetype n = t.size();

        // Opérande de droite : il finit juste avant le premier caractère qui n'est ni
        // chiffre, ni virgule, ni « e » et qui suit un chiffre ; après un « e », le signe
        // de l'exposant est sauté.
        qsizetype fin = n;
        for (qsizetype j = p + op.size(); j <= n; ++j) {
            const QChar c = car(t, j);
            if (c == u'e') {
                for (qsizetype k = j + 2; k <= n; ++k) {
                    const QChar d = car(t, k);
                    if (!estChiffre(d) && d != u',' && estChiffre(car(t, k - 1))) {
                        fin = k - 1;
                        break;
                    }
                }
                break;
            }
            if (!estChiffre(c) && c != u',' && estChiffre(car(t, j - 1))) {
                fin = j - 1;
                break;
            }
        }

        // Opérande de gauche : il commence juste après le premier caractère (en allant
        // vers la gauche) qui n'est ni chiffre, ni virgule, ni « e » et dont le voisin de
        // gauche est un chiffre ; un signe en tête ou après un opérateur en fait partie.
        qsizetype début = 1;
        for (qsizetype j = p - 1; j >= 1; --j) {
            const QChar c = car(t, j);
            const QChar gauche = j == 1 ? c : car(t, j - 1);
            if (c == u'e') {
                for (qsizetype k = j - 1; k >= 2; --k) {
                    const QChar d = car(t, k);
                    if (!estChiffre(d) && d != u',' && estChiffre(car(t, k - 1))) {
                        début = k + 1;
                        break;
                    }
                }
                break;
            }
            if (!estChiffre(c) && c != u',' && estChiffre(gauche)) {
                début = j + 1;
                break;
            }
        }

        // Une « ) » sans « ( » (parenthèse en trop) disparaît.
        if (t.contains(u')') && !t.contains(u'('))
            t.remove(u')');
        const QString paire = milieu(t, début, fin - début + 1);
        remplacePremier(t, paire, AppliqueOperateur(paire, code));
        break;
    }
    if (NombreDuCalcul(t))
        return t;
    return std::nullopt;
}

QString CalculatriceExpression::ResoutParenthese(const QString& texte)
{
    QString t = texte;
    const qsizetype ouvre = t.lastIndexOf(u'(') + 1;
    const qsizetype ferme = cherche(t, QStringLiteral(")"), ouvre + 1);
    if (ouvre == 0 || ferme == 0)
        throw ÉchecArgument();
    const QString intérieur = milieu(t, ouvre + 1, ferme - ouvre - 1);
    const std::optional<double> valeur = NombreDuCalcul(EvalueExpression(intérieur));
    if (!valeur)
        throw ÉchecType();
    double v = *valeur;

    // Base négative : un exposant pair rend la valeur positive, (-2)^2 vaut 4. L'exposant
    // va jusqu'au premier opérateur qui n'est ni « ( » ni la virgule de ses décimales
    // (0,5 n'est pas pair), ou jusqu'à la fin du texte.
    if (v < 0 && car(t, ferme + 1) == u'^') {
        const qsizetype débutExposant = ferme + 2;
        qsizetype k = débutExposant;
        auto finitExposant = [&](QChar c) { return EstOperateur(c) && c != u'(' && c != u','; };
        while (k <= t.size() && !finitExposant(car(t, k)))
            ++k;
        if (const std::optional<double> e = NombreDuCalcul(milieu(t, débutExposant, k - débutExposant))) {
            const double moitié = *e / 2.0;
            if (moitié == std::floor(moitié))
                v = std::fabs(v);
        }
    }
    // En minuscules : l'exposant d'une valeur (« 1e+20 ») ne doit pas couper l'opérande.
    remplacePremier(t, u'(' + intérieur + u')', texteDuNombre(v).toLower());
    return t;
}

QString CalculatriceExpression::ReduitAdditions(const QString& texte)
{
    if (m_opérateurs.isEmpty())
        InitOperateurs();
    QString t = texte;
    const qsizetype toursMax = 4 * t.size() + 64;
    try {
        for (qsizetype tour = 0; tour < toursMax; ++tour) {
            t.replace(QStringLiteral("--"), QStringLiteral("+"));
            t.replace(QStringLiteral("+-"), QStringLiteral("-"));
            t.replace(QStringLiteral("-+"), QStringLiteral("-"));
            t = t.toLower();
            const QString avant = t;
            const int débutAvant = m_débutNombre;
            const qsizetype n = t.size();
            auto estSéparateur = [&](qsizetype i) {
                const QChar c = car(t, i);
                const QChar gauche = i == 1 ? c : car(t, i - 1);
                return !estChiffre(c) && c != u',' && c != u'e' && gauche != u'e';
            };

            qsizetype opérateur = 0;
            for (qsizetype i = m_débutNombre; i <= n; ++i) {
                if (estSéparateur(i)) {
                    opérateur = i;
                    break;
                }
            }
            if (opérateur > 0) {
                qsizetype fin = n;
                for (qsizetype j = opérateur + 1; j <= n; ++j) {
                    if (estSéparateur(j)) {
                        fin = j - 1;
                        break;
                    }
                }
                qsizetype début = 1;
                for (qsizetype j = opérateur - 1; j >= 2; --j) {
                    if (estSéparateur(j)) {
                        début = j + 1;
                        break;
                    }
                }
                const QString paire = milieu(t, début, fin - début + 1);
                const CodeOpérateur code =
                    car(t, opérateur) == u'+' ? CodeOpérateur::Addition : CodeOpérateur::Soustraction;
                remplacePremier(t, paire, AppliqueOperateur(paire, code));
            }
            if (t.isEmpty() || NombreDuCalcul(t) || (!t.mid(1).contains(u'-') && !t.contains(u'+')))
                return t;
            // Rien n'a changé : recommencer ne ferait pas mieux.
            if (t == avant && m_débutNombre == débutAvant)
                return t;
        }
        return t;
    } catch (const ÉchecCalcul& e) {
        MontreÉchec(e.description);
        return {};
    }
}

const QString* CalculatriceExpression::texteOpérateur(CodeOpérateur code) const
{
    // Le code d'un opérateur de la table est sa place dans la table, à partir de 1.
    const int place = int(code);
    if (place < 1 || place > m_opérateurs.size())
        return nullptr;
    return &m_opérateurs.at(place - 1);
}

QString CalculatriceExpression::AppliqueOperateur(const QString& paire, CodeOpérateur code)
{
    if (m_opérateurs.isEmpty())
        InitOperateurs();
    double résultat = 0;
    if (const QString* texteOp = texteOpérateur(code)) {
        const QString& op = *texteOp;
        const qsizetype i = paire.indexOf(op);
        if (i < 0)
            return {};
        const std::optional<double> g = NombreDuCalcul(paire.left(i));
        const std::optional<double> d = NombreDuCalcul(paire.mid(i + op.size()));
        if (!g || !d)
            return {};
        switch (code) {
        case CodeOpérateur::Puissance:
            résultat = std::pow(*g, *d);
            break;
        case CodeOpérateur::Division:
            if (*d == 0)
                return {};
            résultat = *g / *d;
            break;
        case CodeOpérateur::Multiplication:
            résultat = *g * *d;
            break;
        case CodeOpérateur::InférieurOuÉgal:
            résultat = *g <= *d ? -1 : 0;
            break;
        case CodeOpérateur::SupérieurOuÉgal:
            résultat = *g >= *d ? -1 : 0;
            break;
        case CodeOpérateur::Égal:
            résultat = *g == *d ? -1 : 0;
            break;
        case CodeOpérateur::Supérieur:
            résultat = *g > *d ? -1 : 0;
            break;
        default:
            résultat = *g < *d ? -1 : 0;
            break;
        }
    } else if (code == CodeOpérateur::Addition || code == CodeOpérateur::Soustraction) {
        const bool addition = code == CodeOpérateur::Addition;
        const QChar signe = addition ? u'+' : u'-';
        const QString exposant = addition ? QStringLiteral("e+") : QStringLiteral("e-");
        const qsizetype premier = paire.indexOf(signe);
        const qsizetype posExposant = paire.toLower().indexOf(exposant);
        qsizetype coupe = -1;
        if (posExposant >= 0 && posExposant > premier)
            coupe = addition ? premier : paire.indexOf(signe, m_débutNombre - 1);
        else
            coupe = paire.lastIndexOf(signe);
        if (coupe < 0)
            return {};
        const QString gauche = paire.left(coupe);
        double g = 0;
        if (estBlanc(gauche)) {
            if (!addition)
                ++m_débutNombre; // le signe d'un nombre négatif n'est plus un opérateur
        } else if (const std::optional<double> v = NombreDuCalcul(gauche)) {
            g = *v;
        } else {
            return {};
        }
        const std::optional<double> d = NombreDuCalcul(paire.mid(coupe + 1));
        if (!d)
            return {};
        résultat = addition ? g + *d : g - *d;
    } else {
        return {};
    }
    if (!std::isfinite(résultat))
        return {}; // division par zéro, puissance impossible, dépassement
    return texteDuNombre(arrondiEntierProche(résultat));
}

bool CalculatriceExpression::EstLettre(QChar c)
{
    const QChar m = c.toLower();
    return m >= u'a' && m <= u'z';
}

bool CalculatriceExpression::EstOperateur(QChar c) const
{
    if (c == u'-' || c == u'+' || c == u')' || c == u',')
        return true;
    for (const QString& op : m_opérateurs)
        if (op.size() == 1 && op.at(0) == c)
            return true;
    return false;
}

std::optional<QString> CalculExpression(const QString& texte, Messages& messages)
{
    CalculatriceExpression calculatrice(messages);
    return calculatrice.CalculExpression(texte);
}
