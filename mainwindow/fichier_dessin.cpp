#include "mainwindow/fichier_dessin.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/fichier_texte.h"
#include "core/objets_illisibles.h"
#include "core/sections_dessin.h"
#include "core/sections_parametrage.h"
#include "core/sections_plan.h"
#include "heatloss/sections_deperditions.h"
#include "openings/sections_ouvertures.h"
#include "sunpath/sections_solaire.h"

namespace {

// Les dix-neuf lignes de la fin du dessin : la vue, l'installation, les compteurs, le
// nombre de types de baies et l'image de fond. L'empreinte n'a pas la vue.
void ÉcritFinDessin(ÉcrivainDessin& e, const Etude& étude, bool avecVue)
{
    if (avecVue)
        ÉcritDéfilement(e, étude.plan);
    ÉcritInstallation(e, étude.paramétrage);
    ÉcritCompteurs(e, étude.plan);
    ÉcritNombreTypesBaies(e, étude.déperditions.parois);
    ÉcritImageFond(e, étude.plan);
}

QString LieuFinFichier(int, int, int)
{
    return QStringLiteral("la fin du fichier");
}

// La dernière ligne d'un dessin, l'orientation, lue entière, et plus rien après elle.
bool FinDuFichier(LecteurDessin& l)
{
    // Un fichier coupé au milieu de sa dernière ligne donnerait un nombre tronqué.
    if (!l.finDeLigneLue())
        return l.incohérent(QStringLiteral("sa dernière ligne, l'orientation du plan, est coupée"));
    l.lieu(LieuFinFichier);
    l.marqueDébut();
    if (!l.resteBlanc())
        return l.endommagé(QStringLiteral("des données suivent l'orientation du plan, la dernière ligne d'un "
                                          "dessin"));
    return true;
}

} // namespace

namespace {

void ÉcritDessin(ÉcrivainDessin& e, const Etude& étude, VarianteDessin variante)
{
    const bool avecVue = variante != VarianteDessin::Empreinte;
    if (avecVue)
        ÉcritZoom(e, étude.plan);
    if (variante == VarianteDessin::SauvegardeAutomatique)
        ÉcritSélection(e, étude.plan);
    ÉcritObjets(e, étude.plan);
    ÉcritFinDessin(e, étude, avecVue);
    ÉcritSite(e, étude.déperditions);
    ÉcritRecueil(e, étude.déperditions);
    switch (variante) {
    case VarianteDessin::Dessin:
    case VarianteDessin::Empreinte:
        ÉcritBaies(e, étude.déperditions.parois);
        ÉcritDéfauts(e, étude.paramétrage);
        ÉcritBibliothèque(e, étude.déperditions, false);
        ÉcritMasques(e, étude.solaire);
        ÉcritOrientation(e, étude.solaire);
        break;
    case VarianteDessin::SauvegardeAutomatique:
        ÉcritDéfauts(e, étude.paramétrage);
        ÉcritPontsChoisis(e, étude.ouvertures);
        ÉcritBibliothèque(e, étude.déperditions, true);
        break;
    case VarianteDessin::Transfert:
        ÉcritDéfauts(e, étude.paramétrage);
        ÉcritMasques(e, étude.solaire);
        ÉcritOrientation(e, étude.solaire);
        ÉcritBibliothèque(e, étude.déperditions, true);
        break;
    }
}

} // namespace

QString ContenuFichierDessin(const Etude& étude, VarianteDessin variante)
{
    ÉcrivainDessin e(ÉcritureSéquentielle::Forme::Texte);
    ÉcritDessin(e, étude, variante);
    return e.contenu();
}

QByteArray ÉcritFichierDessin(const Etude& étude, VarianteDessin variante)
{
    // Les octets du fichier s'écrivent directement, sans passer par le texte.
    ÉcrivainDessin e;
    ÉcritDessin(e, étude, variante);
    return e.octets();
}

bool LitFichierDessin(const QByteArray& octets, Etude& étude, QString* erreur, QStringList* avertissements)
{
    const QString contenu = DécodeTexteFichier(octets);
    if (contenu.trimmed().isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier de dessin est vide.");
        return false;
    }
    // Tout est lu dans une copie : l'étude n'est remplacée qu'après une lecture complète.
    Etude lue = étude;
    LecteurDessin l(contenu);
    const Couleur interface = lue.plan.communs.couleurInterface();
    QStringList remarques;
    const bool ok = LitZoom(l, lue.plan, &remarques) && LitObjets(l, lue.plan, &remarques)
        && LitDéfilement(l, lue.plan, &remarques) && LitInstallation(l, lue.paramétrage) && LitCompteurs(l, lue.plan)
        && LitNombreTypesBaies(l, lue.déperditions.parois) && LitImageFond(l, lue.plan)
        && LitSite(l, lue.déperditions) && LitRecueil(l, lue.déperditions, interface)
        && LitBaies(l, lue.déperditions.parois) && LitDéfauts(l, lue.paramétrage)
        && LitBibliothèque(l, lue.déperditions) && LitMasques(l, lue.solaire, &remarques)
        && LitOrientation(l, lue.solaire, &remarques) && FinDuFichier(l);
    if (!ok) {
        if (erreur)
            *erreur = l.erreur();
        return false;
    }
    // Un objet que le plan ne dessinerait pas est nommé, comme tout défaut du fichier.
    if (const QString illisibles = MessageObjetsIllisibles(lue.plan); !illisibles.isEmpty())
        remarques.prepend(illisibles);
    étude = std::move(lue);
    if (avertissements)
        *avertissements = remarques;
    return true;
}

QString CheminRésuméPièces(const QString& cheminDessin)
{
    if (cheminDessin.right(4).toLower() == QStringLiteral(".vec"))
        return cheminDessin.left(cheminDessin.size() - 3) + QStringLiteral("Pc1");
    // Un dessin ouvert par la ligne de commande sous un autre nom : « .Pc1 » ajouté, pour
    // que le résumé ne remplace jamais le dessin ni un autre fichier du même nom.
    return cheminDessin + QStringLiteral(".Pc1");
}

QByteArray ÉcritRésuméPièces(const ModèlePlan& plan)
{
    ÉcritureSéquentielle e;
    for (int k = 1; k <= plan.nombreObjets(); ++k) {
        const QString& pièce = plan.ObjetPièce[k];
        if (pièce.isEmpty())
            continue;
        QString pertes = Partie(plan.ObjetPièceDonnées[k], 1).value_or(QString());
        pertes.remove(EspaceInsécable);
        // Le nom tel qu'il a été tapé, son « - » rendu (l'enregistrement le garde en « – »).
        e.ligneTexte(TexteVersFichier(NomMontré(Champ(pièce, 3).value_or(QString()))));
        e.ligneTexte(TexteVersFichier(Champ(pièce, 5).value_or(QString())));
        e.ligneTexte(TexteVersFichier(pertes));
    }
    return e.octets();
}
