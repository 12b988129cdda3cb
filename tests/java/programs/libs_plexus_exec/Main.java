import java.util.Arrays;
import org.codehaus.plexus.util.cli.CommandLineException;
import org.codehaus.plexus.util.cli.CommandLineUtils;
import org.codehaus.plexus.util.cli.Commandline;

// A build tool running external commands through Plexus: the command line quoted and split, its
// standard output and error gathered, the exit status, and a command that does not exist.
public class Main {
    static String run(String executable, String... args) {
        Commandline cl = new Commandline();
        cl.setExecutable(executable);
        for (String a : args) cl.createArg().setValue(a);
        CommandLineUtils.StringStreamConsumer out = new CommandLineUtils.StringStreamConsumer();
        CommandLineUtils.StringStreamConsumer err = new CommandLineUtils.StringStreamConsumer();
        try {
            int code = CommandLineUtils.executeCommandLine(cl, out, err);
            return code + " [" + out.getOutput().trim().replace('\n', '|') + "] [" + err.getOutput().trim().replace('\n', '|') + "]";
        } catch (CommandLineException e) {
            return "CommandLineException";
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println(run("sh", "-c", "echo out-$0; echo err >&2; exit 3", "zero"));
        System.out.println(run("printf", "%s\\n", "a b", "c"));
        System.out.println(run("/no/such/program"));
        System.out.println(Arrays.toString(CommandLineUtils.translateCommandline("a 'b c' \"d e\" f")) + " "
                           + Arrays.toString(CommandLineUtils.translateCommandline("")) + " " + CommandLineUtils.quote("has space") + " "
                           + CommandLineUtils.quote("plain"));
        try {
            CommandLineUtils.translateCommandline("unbalanced 'quote");
        } catch (Exception e) {
            System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
        }
    }
}
