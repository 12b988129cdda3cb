package com.vantri.kelvra.time;

import java.util.ArrayList;
import java.util.List;

/**
 * The English names of the time zones that have them: standard short and long, daylight short and
 * long, generic short and long. The one table behind TimeZone's display names, the zone strings of
 * DateFormatSymbols and the zone texts of java.time's formatters.
 */
public final class ZoneNames {
    private ZoneNames() {
    }

    public static final int STANDARD = 0;
    public static final int DAYLIGHT = 2;
    public static final int GENERIC = 4;

    // Zone ids (separated by spaces) | the six names.
    private static final String[] TABLE = {
        "UTC Etc/UTC Etc/UCT UCT Etc/Universal Universal Etc/Zulu Zulu|UTC|Coordinated Universal Time|UTC"
            + "|Coordinated Universal Time|UTC|Coordinated Universal Time",
        "GMT Etc/GMT Etc/Greenwich Greenwich|GMT|Greenwich Mean Time|GMT|Greenwich Mean Time|GMT|Greenwich Mean Time",
        "America/New_York America/Detroit America/Toronto America/Montreal US/Eastern EST5EDT EST"
            + "|EST|Eastern Standard Time|EDT|Eastern Daylight Time|ET|Eastern Time",
        "America/Chicago America/Mexico_City America/Winnipeg US/Central CST6CDT CST"
            + "|CST|Central Standard Time|CDT|Central Daylight Time|CT|Central Time",
        "America/Denver America/Phoenix America/Edmonton US/Mountain MST7MDT MST"
            + "|MST|Mountain Standard Time|MDT|Mountain Daylight Time|MT|Mountain Time",
        "America/Los_Angeles America/Vancouver America/Tijuana US/Pacific PST8PDT PST"
            + "|PST|Pacific Standard Time|PDT|Pacific Daylight Time|PT|Pacific Time",
        "America/Anchorage US/Alaska|AKST|Alaska Standard Time|AKDT|Alaska Daylight Time|AKT|Alaska Time",
        "Pacific/Honolulu US/Hawaii HST|HST|Hawaii Standard Time|HDT|Hawaii Daylight Time|HT|Hawaii Time",
        "America/Sao_Paulo|BRT|Brasilia Time|BRST|Brasilia Summer Time|BRT|Brasilia Time",
        "America/Halifax Canada/Atlantic|AST|Atlantic Standard Time|ADT|Atlantic Daylight Time|AT|Atlantic Time",
        "America/St_Johns Canada/Newfoundland|NST|Newfoundland Standard Time|NDT|Newfoundland Daylight Time|NT"
            + "|Newfoundland Time",
        "America/Argentina/Buenos_Aires America/Buenos_Aires|ART|Argentine Time|ARST|Argentine Summer Time|ART"
            + "|Argentine Time",
        "Europe/London GB|GMT|Greenwich Mean Time|BST|British Summer Time|BT|British Time",
        "Europe/Dublin Eire|GMT|Greenwich Mean Time|IST|Irish Summer Time|IT|Irish Time",
        "Europe/Lisbon Portugal WET|WET|Western European Time|WEST|Western European Summer Time|WET"
            + "|Western European Time",
        "Europe/Paris Europe/Berlin Europe/Rome Europe/Madrid Europe/Amsterdam Europe/Brussels Europe/Vienna"
            + " Europe/Zurich Europe/Stockholm Europe/Oslo Europe/Copenhagen Europe/Warsaw Europe/Prague"
            + " Europe/Budapest Europe/Luxembourg Europe/Monaco Europe/Belgrade Europe/Ljubljana Europe/Zagreb"
            + " Europe/Bratislava Europe/Malta Europe/Andorra Europe/Gibraltar Europe/Tirane Poland CET ECT"
            + "|CET|Central European Time|CEST|Central European Summer Time|CET|Central European Time",
        "MET|MET|Middle Europe Time|MEST|Middle Europe Summer Time|MET|Middle Europe Time",
        "Europe/Athens Europe/Helsinki Europe/Bucharest Europe/Sofia Europe/Riga Europe/Tallinn Europe/Vilnius"
            + " Europe/Kiev Africa/Cairo Egypt EET"
            + "|EET|Eastern European Time|EEST|Eastern European Summer Time|EET|Eastern European Time",
        "Europe/Istanbul Turkey|TRT|Turkey Time|TRST|Turkey Summer Time|TRT|Turkey Time",
        "Europe/Moscow W-SU|MSK|Moscow Standard Time|MSD|Moscow Daylight Time|MT|Moscow Time",
        "Asia/Jerusalem Asia/Tel_Aviv Israel|IST|Israel Standard Time|IDT|Israel Daylight Time|IT|Israel Time",
        "Asia/Dubai|GST|Gulf Standard Time|GDT|Gulf Daylight Time|GT|Gulf Time",
        "Asia/Karachi|PKT|Pakistan Time|PKST|Pakistan Summer Time|PKT|Pakistan Time",
        "Asia/Bangkok|ICT|Indochina Time|ICST|Indochina Summer Time|ICT|Indochina Time",
        "Asia/Kolkata Asia/Calcutta|IST|India Standard Time|IDT|India Daylight Time|IT|India Time",
        "Asia/Shanghai Asia/Taipei Asia/Chongqing PRC ROC|CST|China Standard Time|CDT|China Daylight Time|CT"
            + "|China Time",
        "Asia/Hong_Kong Hongkong|HKT|Hong Kong Time|HKST|Hong Kong Summer Time|HKT|Hong Kong Time",
        "Asia/Singapore Singapore|SGT|Singapore Time|SGST|Singapore Summer Time|SGT|Singapore Time",
        "Asia/Tokyo Japan JST|JST|Japan Standard Time|JDT|Japan Daylight Time|JT|Japan Time",
        "Asia/Seoul ROK|KST|Korea Standard Time|KDT|Korea Daylight Time|KT|Korea Time",
        "Australia/Sydney Australia/NSW|AEST|Australian Eastern Standard Time (New South Wales)|AEDT"
            + "|Australian Eastern Daylight Time (New South Wales)|AET|Australian Eastern Time (New South Wales)",
        "Australia/Melbourne Australia/Victoria|AEST|Australian Eastern Standard Time (Victoria)|AEDT"
            + "|Australian Eastern Daylight Time (Victoria)|AET|Australian Eastern Time (Victoria)",
        "Australia/Brisbane Australia/Queensland|AEST|Australian Eastern Standard Time (Queensland)|AEDT"
            + "|Australian Eastern Daylight Time (Queensland)|AET|Australian Eastern Time (Queensland)",
        "Australia/Perth Australia/West|AWST|Australian Western Standard Time|AWDT"
            + "|Australian Western Daylight Time|AWT|Australian Western Time",
        "Australia/Adelaide Australia/South|ACST|Australian Central Standard Time (South Australia)|ACDT"
            + "|Australian Central Daylight Time (South Australia)|ACT|Australian Central Time (South Australia)",
        "Australia/Lord_Howe Australia/LHI|LHST|Lord Howe Standard Time|LHDT|Lord Howe Daylight Time|LHT"
            + "|Lord Howe Time",
        "Pacific/Auckland NZ|NZST|New Zealand Standard Time|NZDT|New Zealand Daylight Time|NZT|New Zealand Time",
        "Africa/Johannesburg|SAST|South Africa Standard Time|SAST|South Africa Summer Time|SAT|South Africa Time",
    };

    /** The six names of the zone, or null. */
    public static String[] names(String zoneId) {
        for (String row : TABLE) {
            int bar = row.indexOf('|');
            String ids = " " + row.substring(0, bar) + " ";
            if (ids.contains(" " + zoneId + " ")) {
                return row.substring(bar + 1).split("\\|");
            }
        }
        return null;
    }

    /** Every zone id that has names, in table order. */
    public static List<String> ids() {
        List<String> ids = new ArrayList<String>();
        for (String row : TABLE) {
            for (String id : row.substring(0, row.indexOf('|')).split(" ")) {
                ids.add(id);
            }
        }
        return ids;
    }

    /** The rows of DateFormatSymbols.getZoneStrings: id, long and short standard, long and short daylight names. */
    public static String[][] zoneStrings() {
        List<String> ids = ids();
        String[][] rows = new String[ids.size()][];
        for (int i = 0; i < rows.length; i++) {
            String id = ids.get(i);
            String[] n = names(id);
            rows[i] = new String[] {id, n[STANDARD + 1], n[STANDARD], n[DAYLIGHT + 1], n[DAYLIGHT]};
        }
        return rows;
    }
}
