#include "floorheating/recueil_materiaux.h"

#include "core/fichier_grille.h"

const QString MarqueNomVide = QStringLiteral("zzzzzzzzzzzzzzzzzzz");
const QString MatériauAucun = QStringLiteral("Aucun");

namespace {
bool Vide(QString t)
{
    t.remove(u' ');
    return t.isEmpty();
}
} // namespace

void TrieRecueilMatériaux(Grille& recueil)
{
    const int première = recueil.lignesFixes();
    const int dernière = recueil.lignes() - 1;
    for (int l = première; l <= dernière; ++l) {
        if (Vide(recueil.texte(l, 0)))
            recueil.fixeTexte(l, 0, MarqueNomVide);
    }
    if (première < dernière)
        recueil.trie(TriGrille::GénériqueCroissant, première, dernière, 0, 0);
    for (int l = première; l <= dernière; ++l) {
        QString nom = recueil.texte(l, 0);
        nom.remove(u' ');
        if (nom == MarqueNomVide && Vide(recueil.texte(l, 1)))
            recueil.fixeTexte(l, 0, QString());
    }
    recueil.fixeColonneCourante(0);
}

bool ChargeRecueilMatériaux(const QString& chemin, Grille& recueil, QString* erreur)
{
    Grille lue = recueil;
    LectureFichierGrille lecture;
    OptionsLectureGrille options;
    options.tailleEntière = true;
    options.nomFichier = QStringLiteral("Planchers-Composants.txt");
    if (!ChargeFichierGrille(chemin, &lue, &lecture, erreur, options))
        return false;
    // Le recueil a toujours sa barre de défilement verticale.
    lue.barresDéfilement |= 2;
    TrieRecueilMatériaux(lue);
    recueil = std::move(lue);
    return true;
}

QStringList ListeMatériaux(const Grille& recueil)
{
    QStringList liste{MatériauAucun};
    for (int l = 0; l < recueil.lignes(); ++l) {
        const QString nom = recueil.texte(l, 0);
        if (Vide(nom))
            break;
        liste << nom;
    }
    return liste;
}

std::optional<QString> ConductivitéMatériau(const Grille& recueil, const QString& nom)
{
    for (int l = 0; l < recueil.lignes(); ++l) {
        if (recueil.texte(l, 0) == nom) {
            QString t = recueil.texte(l, 1);
            t.replace(u',', u'.');
            return t;
        }
    }
    return std::nullopt;
}
