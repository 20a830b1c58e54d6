#include "openings/table_pont.h"

#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Nombre en tête d'un texte (blancs de tête sautés, « . » décimal), rien quand le texte ne
// commence pas par un nombre.
std::optional<double> nombreDeTête(const QString& texte)
{
    static const QRegularExpression tête(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    if (!tête.match(texte).hasMatch())
        return std::nullopt;
    return ValeurNumérique(texte);
}

// Un nom de niveau de la bibliothèque : un simple nom, qui ne commence pas par « . » (la
// bibliothèque ne montre pas ces noms).
std::optional<QString> joint(const QString& dossier, const QString& nom)
{
    if (nom.startsWith(u'.'))
        return std::nullopt;
    return DossierProgramme::joint(dossier, nom);
}

void taille(QList<QStringList>& grille, int lignes, int colonnes)
{
    grille.resize(lignes);
    for (QStringList& l : grille) {
        while (l.size() < colonnes)
            l << QString();
        l = l.mid(0, colonnes);
    }
}

QString deuxDécimales(double v)
{
    return FormatMasque(v, QStringLiteral("#0.00"));
}

} // namespace

int TailleTablePont(const QString& texte, int maximum)
{
    const qint64 n = ArrondiPair(ValeurNumérique(texte));
    if (n == 0)
        return 3;
    return int(std::clamp<qint64>(n, 1, maximum));
}

int TablePont::M() const
{
    return TailleTablePont(tableau[1], 9);
}

int TablePont::N() const
{
    return TailleTablePont(tableau[2], 6);
}

void TablePont::dimensionne()
{
    taille(plages, N(), 3);
    taille(colonnes, 2, M());
    taille(valeurs, N(), M());
}

bool LitTablePont(const QString& chemin, TablePont& t, QString* erreur)
{
    QString contenu;
    if (!LitFichierTexte(chemin, &contenu, erreur))
        return false;
    LectureSéquentielle lecture(contenu);
    bool complet = true;
    auto suivant = [&](QString& cible) {
        ÉlémentLu e;
        if (!complet || !lecture.élément(&e)) {
            complet = false;
            return;
        }
        cible = TexteDepuisFichier(e.texte);
    };
    for (QString& v : t.données)
        suivant(v);
    for (QString& v : t.noms)
        suivant(v);
    for (QString& v : t.tableau)
        suivant(v);
    if (!complet) {
        if (erreur)
            *erreur = QStringLiteral("La table du pont thermique est incomplète.");
        return false;
    }
    t.dimensionne();
    suivant(t.coin);
    for (auto* grille : {&t.plages, &t.colonnes, &t.valeurs})
        for (QStringList& ligne : *grille)
            for (QString& c : ligne)
                suivant(c);
    suivant(t.description);
    if (!complet && erreur)
        *erreur = QStringLiteral("La table du pont thermique est incomplète.");
    return complet;
}

QByteArray ContenuTablePont(const TablePont& table)
{
    TablePont t = table;
    t.dimensionne();
    ÉcritureSéquentielle é;
    auto écrit = [&é](const QString& v) { é.ligneTexte(TexteVersFichier(v)); };
    for (const QString& v : t.données)
        écrit(v);
    for (const QString& v : t.noms)
        écrit(v);
    for (const QString& v : t.tableau)
        écrit(v);
    écrit(t.coin);
    for (const auto* grille : {&t.plages, &t.colonnes, &t.valeurs})
        for (const QStringList& ligne : *grille)
            for (const QString& c : ligne)
                écrit(c);
    écrit(t.description);
    return é.octets();
}

std::optional<QString> CheminTablePont(const QString& racine, const TablePont& t)
{
    QString chemin = racine;
    for (int i = TablePont::Isolation; i <= TablePont::Type; ++i) {
        const auto suite = joint(chemin, t.noms[std::size_t(i)]);
        if (!suite)
            return std::nullopt;
        chemin = *suite;
    }
    if (!joint(chemin, t.noms[TablePont::Référence]))
        return std::nullopt;
    return chemin + u'/' + t.noms[TablePont::Référence] + QStringLiteral(".txt");
}

std::optional<QString> CheminImagePont(const QString& dossierDessins, const QString& référence)
{
    if (!joint(dossierDessins, référence))
        return std::nullopt;
    return QDir::cleanPath(dossierDessins) + u'/' + référence + QStringLiteral(".bmp");
}

bool ÉcritTablePont(const QString& racine, const TablePont& t, QString* message)
{
    const QString catégorie = QStringLiteral("Nom de catégorie erroné.");
    const QString variété = QStringLiteral("Nom de variété erroné.");
    const QString composant = QStringLiteral("Nom de composant erroné.");
    auto échec = [message](const QString& m) {
        if (message)
            *message = m;
        return false;
    };
    if (!QFileInfo(racine).isDir())
        return échec(catégorie);
    QString chemin = racine;
    for (int i = TablePont::Isolation; i <= TablePont::Type; ++i) {
        const QString& m = i == TablePont::Isolation ? catégorie : variété;
        const auto suite = joint(chemin, t.noms[std::size_t(i)]);
        if (!suite)
            return échec(m);
        const QFileInfo info(*suite);
        if (info.exists() && !info.isDir())
            return échec(m);
        if (!info.exists() && !QDir().mkdir(*suite))
            return échec(m);
        chemin = *suite;
    }
    if (!joint(chemin, t.noms[TablePont::Référence]))
        return échec(composant);
    if (!EnregistreFichier(chemin + u'/' + t.noms[TablePont::Référence] + QStringLiteral(".txt"), ContenuTablePont(t)))
        return échec(composant);
    return true;
}

bool SupprimeDansBibliothèquePonts(const QString& racine, const QString& chemin)
{
    const QString base = QFileInfo(racine).canonicalFilePath();
    const QFileInfo info(chemin);
    const QString cible = info.canonicalFilePath();
    if (base.isEmpty() || cible.isEmpty() || cible == base || !cible.startsWith(base + u'/'))
        return false;
    if (info.isDir() && !info.isSymLink())
        return QDir(cible).removeRecursively();
    return QFile::remove(chemin);
}

RésultatPsi CalculPontThermique(const TablePont& table)
{
    TablePont t = table;
    t.dimensionne();
    RésultatPsi r;
    const QString faux = QStringLiteral("Faux");
    const int M = t.M(), N = t.N();
    if (M == 1 && N == 1) {
        r.valeurUnique = true;
        const auto psi = nombreDeTête(t.valeurs[0][0]);
        r.texte = psi ? deuxDécimales(*psi) : faux;
        return r;
    }
    const double z = ValeurNumérique(t.données[0]);
    const double e = ValeurNumérique(t.données[1]);
    int ligne = -1;
    for (int i = 0; i < N && ligne < 0; ++i) {
        const auto bas = nombreDeTête(t.plages[i][0]);
        const auto haut = nombreDeTête(t.plages[i][2]);
        if (bas && haut && *bas <= z && z <= *haut)
            ligne = i;
    }
    if (ligne < 0) {
        r.texte = faux;
        return r;
    }
    int jBas = -1, jHaut = -1;
    double eBas = 0, eHaut = 0;
    for (int j = 0; j < M; ++j) {
        const auto v = nombreDeTête(t.colonnes[1][j]);
        if (!v)
            continue;
        if (*v == e) {
            jBas = jHaut = j;
            eBas = eHaut = *v;
            break;
        }
        if (j + 1 < M) {
            const auto suivante = nombreDeTête(t.colonnes[1][j + 1]);
            if (suivante && *v < e && e < *suivante) {
                jBas = j;
                jHaut = j + 1;
                eBas = *v;
                eHaut = *suivante;
            }
        }
    }
    if (jBas < 0) {
        r.texte = faux;
        return r;
    }
    const auto psiBas = nombreDeTête(t.valeurs[ligne][jBas]);
    const auto psiHaut = nombreDeTête(t.valeurs[ligne][jHaut]);
    if (!psiBas || !psiHaut) {
        r.texte = faux;
        return r;
    }
    const double psi = *psiHaut == *psiBas ? *psiBas : *psiBas + (e - eBas) * (*psiHaut - *psiBas) / (eHaut - eBas);
    r.texte = deuxDécimales(psi);
    return r;
}
