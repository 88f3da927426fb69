// The reference side of the save-file tests: the real binary formatter on the same two classes.
// Built with `mcs -out:Assembly-CSharp.exe` so that its library name is the one our writer uses.
//   write DIR          writes DIR/<case>.bin and DIR/<case>.txt (the values, as Dump prints them)
//   read FILE          prints the values of the PlayerForm in FILE
//   bench FILE N       serializes and deserializes the record in FILE N times in memory
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerForm
{
    public string udid = "";
    public string playerID = "0";
    public int playTime = 0;
    public string lastSaveTime;
    public string name = "";
    public int gender = 0;
    public int hairID = 0;
    public int hairColor = 0;
    public int skinID = 0;
    public int clothID = 0;
    public int apronID = 0;
    public string question = "";
    public int coin = 0;
    public int candy = 0;
    public int stageUnlock = 0;
    public int baseTutorial = 0;
    public StageInfo[] stageInfo;
}

[Serializable]
public class StageInfo
{
    public int stageID = 0;
    public int placeID = -1;
    public int unlockNum = -1;
    public int[] stageScore;
    public int[] stagePoints;
    public int[] clearStars;
    public int[] upgradeLevel;
    public int tutorialCount = 0;
}

public static class NrbfPeer
{
    static string Text(string s)
    {
        if (s == null) return "null";
        var sb = new StringBuilder("\"");
        foreach (byte b in new UTF8Encoding(false, true).GetBytes(s)) sb.Append(b.ToString("x2"));
        return sb.Append('"').ToString();
    }

    static string Ints(int[] a)
    {
        if (a == null) return "null";
        var parts = new string[a.Length];
        for (int i = 0; i < a.Length; i++) parts[i] = a[i].ToString();
        return "[" + string.Join(",", parts) + "]";
    }

    public static string Dump(PlayerForm f)
    {
        var sb = new StringBuilder();
        sb.Append("udid=").Append(Text(f.udid)).Append('\n');
        sb.Append("playerID=").Append(Text(f.playerID)).Append('\n');
        sb.Append("playTime=").Append(f.playTime).Append('\n');
        sb.Append("lastSaveTime=").Append(Text(f.lastSaveTime)).Append('\n');
        sb.Append("name=").Append(Text(f.name)).Append('\n');
        sb.Append("gender=").Append(f.gender).Append('\n');
        sb.Append("hairID=").Append(f.hairID).Append('\n');
        sb.Append("hairColor=").Append(f.hairColor).Append('\n');
        sb.Append("skinID=").Append(f.skinID).Append('\n');
        sb.Append("clothID=").Append(f.clothID).Append('\n');
        sb.Append("apronID=").Append(f.apronID).Append('\n');
        sb.Append("question=").Append(Text(f.question)).Append('\n');
        sb.Append("coin=").Append(f.coin).Append('\n');
        sb.Append("candy=").Append(f.candy).Append('\n');
        sb.Append("stageUnlock=").Append(f.stageUnlock).Append('\n');
        sb.Append("baseTutorial=").Append(f.baseTutorial).Append('\n');
        if (f.stageInfo == null)
        {
            sb.Append("stageInfo=null\n");
            return sb.ToString();
        }
        sb.Append("stageInfo=").Append(f.stageInfo.Length).Append('\n');
        for (int i = 0; i < f.stageInfo.Length; i++)
        {
            var s = f.stageInfo[i];
            string p = "stageInfo[" + i + "]";
            if (s == null)
            {
                sb.Append(p).Append("=null\n");
                continue;
            }
            sb.Append(p).Append(".stageID=").Append(s.stageID).Append('\n');
            sb.Append(p).Append(".placeID=").Append(s.placeID).Append('\n');
            sb.Append(p).Append(".unlockNum=").Append(s.unlockNum).Append('\n');
            sb.Append(p).Append(".stageScore=").Append(Ints(s.stageScore)).Append('\n');
            sb.Append(p).Append(".stagePoints=").Append(Ints(s.stagePoints)).Append('\n');
            sb.Append(p).Append(".clearStars=").Append(Ints(s.clearStars)).Append('\n');
            sb.Append(p).Append(".upgradeLevel=").Append(Ints(s.upgradeLevel)).Append('\n');
            sb.Append(p).Append(".tutorialCount=").Append(s.tutorialCount).Append('\n');
        }
        return sb.ToString();
    }

    static StageInfo FreshStage(int i)
    {
        var s = new StageInfo();
        s.stageID = i;
        s.placeID = -1;
        s.unlockNum = -1;
        s.stageScore = new int[10];
        s.stagePoints = new int[10];
        s.clearStars = new int[10];
        s.upgradeLevel = new int[4];
        s.tutorialCount = 0;
        return s;
    }

    static PlayerForm Fresh()
    {
        var f = new PlayerForm();
        f.udid = "-";
        f.playerID = "0";
        f.lastSaveTime = "2024/03/09 14:05:33";
        f.coin = 500;
        f.candy = 0;
        f.stageInfo = new StageInfo[10];
        for (int i = 0; i < 10; i++) f.stageInfo[i] = FreshStage(i);
        return f;
    }

    static PlayerForm Full()
    {
        var f = Fresh();
        f.playTime = int.MaxValue;
        f.name = "Somchai";
        f.gender = 1;
        f.hairID = 3;
        f.hairColor = 7;
        f.skinID = 2;
        f.clothID = 5;
        f.apronID = 4;
        f.question = "1,2,3,4,5";
        f.coin = 999999;
        f.candy = 999;
        f.stageUnlock = 100;
        f.baseTutorial = 2;
        for (int i = 0; i < 10; i++)
        {
            var s = f.stageInfo[i];
            s.placeID = 9 - i;
            s.unlockNum = 0;
            for (int k = 0; k < 10; k++)
            {
                s.stageScore[k] = 100000 * (i + 1) + k;
                s.stagePoints[k] = int.MinValue + k;
                s.clearStars[k] = 3;
            }
            for (int k = 0; k < 4; k++) s.upgradeLevel[k] = 3;
            s.tutorialCount = i % 4;
        }
        return f;
    }

    static byte[] Serialize(object o, FormatterTypeStyle style)
    {
        var ms = new MemoryStream();
        var bf = new BinaryFormatter();
        bf.TypeFormat = style;
        bf.Serialize(ms, o);
        return ms.ToArray();
    }

    static void Write(string dir)
    {
        var cases = new List<KeyValuePair<string, PlayerForm>>();
        cases.Add(new KeyValuePair<string, PlayerForm>("fresh", Fresh()));
        cases.Add(new KeyValuePair<string, PlayerForm>("full", Full()));

        var thai = Full();
        thai.name = "สมชาย ใจดี";
        thai.question = "Ærøskøbing ñandú 日本語 😀";
        thai.udid = "ยูดิด-Ω";
        cases.Add(new KeyValuePair<string, PlayerForm>("thai", thai));

        var nulls = Fresh();
        nulls.udid = null;
        nulls.playerID = null;
        nulls.lastSaveTime = null;
        nulls.name = null;
        nulls.question = null;
        nulls.stageInfo[1] = null;
        for (int i = 3; i < 9; i++) nulls.stageInfo[i] = null;  // a run of six
        nulls.stageInfo[0].stageScore = null;
        nulls.stageInfo[2].upgradeLevel = null;
        nulls.stageInfo[2].clearStars = new int[0];
        cases.Add(new KeyValuePair<string, PlayerForm>("nulls", nulls));

        var longRun = Fresh();
        longRun.stageInfo = new StageInfo[32];
        longRun.stageInfo[0] = FreshStage(0);
        longRun.stageInfo[31] = FreshStage(31);
        cases.Add(new KeyValuePair<string, PlayerForm>("longnullrun", longRun));

        // One string object in two members, and the same arrays and stage object shared.
        var shared = Full();
        string s = new string(new[] { 's', 'a', 'm', 'e' });  // built at run time, so not interned
        shared.udid = s;
        shared.question = s;
        shared.name = new string(new[] { 's', 'a', 'm', 'e' });  // equal value, another object
        shared.stageInfo[1].stagePoints = shared.stageInfo[1].stageScore;
        shared.stageInfo[2] = shared.stageInfo[5];
        cases.Add(new KeyValuePair<string, PlayerForm>("shared", shared));

        var noStages = Fresh();
        noStages.stageInfo = null;
        cases.Add(new KeyValuePair<string, PlayerForm>("nostages", noStages));

        var empty = new PlayerForm();
        cases.Add(new KeyValuePair<string, PlayerForm>("constructor", empty));

        foreach (var c in cases)
        {
            File.WriteAllBytes(Path.Combine(dir, c.Key + ".bin"), Serialize(c.Value, FormatterTypeStyle.TypesAlways));
            File.WriteAllText(Path.Combine(dir, c.Key + ".txt"), Dump(c.Value));
        }
        // The same records without member types (ClassWithMembers).
        File.WriteAllBytes(Path.Combine(dir, "untyped.bin"), Serialize(Full(), FormatterTypeStyle.TypesWhenNeeded));
        File.WriteAllText(Path.Combine(dir, "untyped.txt"), Dump(Full()));
        File.WriteAllBytes(Path.Combine(dir, "untypednulls.bin"), Serialize(nulls, FormatterTypeStyle.TypesWhenNeeded));
        File.WriteAllText(Path.Combine(dir, "untypednulls.txt"), Dump(nulls));
    }

    static PlayerForm Read(byte[] bytes)
    {
        var o = new BinaryFormatter().Deserialize(new MemoryStream(bytes));
        return (PlayerForm)o;
    }

    static void Bench(string file, int n)
    {
        var form = Read(File.ReadAllBytes(file));
        byte[] bytes = Serialize(form, FormatterTypeStyle.TypesAlways);
        for (int i = 0; i < Math.Min(n, 200); i++) Read(Serialize(form, FormatterTypeStyle.TypesAlways));  // warm up
        var sw = Stopwatch.StartNew();
        long total = 0;
        for (int i = 0; i < n; i++) total += Serialize(form, FormatterTypeStyle.TypesAlways).Length;
        double ser = sw.Elapsed.TotalMilliseconds * 1e6 / n;
        sw.Restart();
        for (int i = 0; i < n; i++) total += Read(bytes).coin;
        double de = sw.Elapsed.TotalMilliseconds * 1e6 / n;
        Console.WriteLine("serialize_ns " + ser.ToString(System.Globalization.CultureInfo.InvariantCulture));
        Console.WriteLine("deserialize_ns " + de.ToString(System.Globalization.CultureInfo.InvariantCulture));
        Console.WriteLine("checksum " + total);
    }

    public static int Main(string[] args)
    {
        Console.OutputEncoding = new UTF8Encoding(false);
        try
        {
            if (args.Length == 2 && args[0] == "write") Write(args[1]);
            else if (args.Length == 2 && args[0] == "read") Console.Write(Dump(Read(File.ReadAllBytes(args[1]))));
            else if (args.Length == 3 && args[0] == "bench") Bench(args[1], int.Parse(args[2]));
            else
            {
                Console.Error.WriteLine("usage: write DIR | read FILE | bench FILE N");
                return 2;
            }
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
        return 0;
    }
}
